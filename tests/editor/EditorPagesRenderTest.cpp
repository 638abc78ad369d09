#include "EditorPagesFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <optional>

// Renders the Step 2 page and the Step 3 editor off screen at 100 % and at a
// device pixel ratio of 1.5 and checks what a person would look for: every
// text fits its control, no two controls overlap, nothing sticks out of its
// page, and the inputs of a column line up. The pictures go to
// $SOLVANE_RENDER_DIR when it is set (to look at them), else to a temporary
// folder.

namespace {

class EditorPagesRenderTest : public EditorPagesFixture,
                              public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditorPagesFixture::SetUp();
        const QString chosen = qEnvironmentVariable("SOLVANE_RENDER_DIR");
        folder = chosen.isEmpty() ? temporary.path() : chosen;
    }

    void render(QWidget* page, const QString& name) {
        const double ratio = GetParam();
        QImage image(page->size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        page->render(&image);
        const QString file =
            QStringLiteral("%1/%2-%3.png")
                .arg(folder, name, ratio == 1 ? QStringLiteral("100") : QStringLiteral("150"));
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }

    QTemporaryDir temporary;
    QString folder;
};

// The shown controls of `page` that a person reads or works.
std::vector<QWidget*> ShownControls(QWidget* page) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget) ||
                             widget->objectName() == QLatin1String("DutyChart");
        if (control && widget->isVisibleTo(page) && widget->parentWidget() != nullptr &&
            !qobject_cast<QComboBox*>(widget->parentWidget()))
            controls.push_back(widget);
    }
    return controls;
}

QRect OnPage(QWidget* page, QWidget* widget) {
    return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

void ExpectALayoutThatReads(QWidget* page) {
    const std::vector<QWidget*> controls = ShownControls(page);
    ASSERT_FALSE(controls.empty());
    for (QWidget* control : controls) {
        const std::string name = control->objectName().toStdString();
        EXPECT_TRUE(page->rect().contains(OnPage(page, control))) << name;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
            needed = label->sizeHint().width();
        else if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control))
            needed = control->sizeHint().width();
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 8;
        EXPECT_GE(control->width(), needed) << name;
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(OnPage(page, controls[i]).intersects(OnPage(page, controls[j])))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
}

// The edits of each group start at the same x.
void ExpectAligned(QWidget* page, std::initializer_list<const char*> names) {
    std::optional<int> left;
    for (const char* name : names) {
        auto* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        const int x = widget->mapTo(page, QPoint(0, 0)).x();
        if (!left)
            left = x;
        EXPECT_EQ(x, *left) << name;
    }
}

// The rows of `names` follow each other at one pitch: a hidden panel
// between two of them leaves no gap.
void ExpectEvenRows(QWidget* page, std::initializer_list<const char*> names) {
    std::vector<int> tops;
    for (const char* name : names) {
        auto* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        tops.push_back(widget->mapTo(page, QPoint(0, 0)).y());
    }
    for (std::size_t i = 2; i < tops.size(); ++i)
        EXPECT_EQ(tops[i] - tops[i - 1], tops[1] - tops[0]) << *(names.begin() + i);
}

TEST_P(EditorPagesRenderTest, BothPagesShowEveryTextWholeInLinedUpColumns) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    context().editor().showNewProjectDefaults(ApplicationTypeFan);
    // The longest texts the program writes into the edits.
    type("A112", QStringLiteral("1000000"));
    type("A108", QStringLiteral("5000"));
    type("A192", QStringLiteral("99999"));
    window->adjustSize();
    QApplication::processEvents();

    ExpectALayoutThatReads(step2);
    ExpectAligned(step2, {"UtilityName", "A104", "A105", "A107"});
    ExpectALayoutThatReads(editor);
    ExpectAligned(editor, {"SystemIndentification", "AppType", "FanFlowControl", "A112", "A114",
                           "A115", "cbMotorType", "A108", "A110", "A192"});
    ExpectAligned(editor, {"A101", "A102", "A103"});
    ExpectEvenRows(editor, {"A112", "A114", "A115"}); // A113 is hidden between them
    ExpectEvenRows(editor, {"A108", "A110"});
    ExpectEvenRows(editor, {"A126", "A127", "A128"});
    ExpectAligned(editor, {"lblStp3_EditSyst_FlowPerc", "A126", "A135"});
    ExpectAligned(editor, {"lblStp3_EditSyst_FlowTime", "A116", "A125"});
    render(step2, QStringLiteral("editor-step2"));
    render(editor, QStringLiteral("editor-step3"));

    // A pump on yearly hours with a duplicate flow and a total of 104 %.
    choose("AppType", 1);
    QTest::mouseClick(find<QAbstractButton>("YearSelect2"), Qt::LeftButton);
    type("A126", QStringLiteral("90"));
    type("A116", QStringLiteral("5"));
    ASSERT_EQ(find<QLabel>("DuplicateLabel")->text(), "Duplicate");
    window->adjustSize();
    QApplication::processEvents();
    ExpectALayoutThatReads(editor);
    render(editor, QStringLiteral("editor-step3-marked"));
}

INSTANTIATE_TEST_SUITE_P(Ratios, EditorPagesRenderTest, ::testing::Values(1.0, 1.5),
                         [](const auto& info) { return info.param == 1 ? "At100" : "At150"; });

} // namespace
