/*
 * Lays out each Program Setup page and the logo window off screen, once with no project and once
 * with a new project, and measures the result with three helper checks. The dialog test switches
 * tabs inside openAndRun's modal loop. After each switch it runs the text-fit check on the whole
 * dialog, and the overlap and column checks on the current page only. It then saves a picture
 * before Cancel ends the loop. The logo test runs its checks from a zero-delay timer, so they
 * happen after exec has shown the window. The bool parameter chooses both whether a project is
 * opened and the file-name suffix, so the two runs write separate pictures.
 */
#include "ProgramSetupWindowFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// Renders the five pages of Program Setup and the logo window off screen,
// without and with an open project, and checks what a person would look for:
// every text whole, no control over another, the window on a small screen.
// The pictures go to $SOLVANE_RENDER_DIR when it is set (to look at them),
// else to a temporary folder.

namespace {

// Widgets whose text must show whole.
void ExpectTextsFit(QWidget* page, const std::string& where) {
    // Labels that hold a pixmap are skipped, because their size hint follows the image and not any
    // text.
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && label->pixmap().isNull()) {
            // A label narrower or shorter than its size hint would clip or elide its text, so both
            // dimensions are compared.
            EXPECT_GE(label->width(), label->sizeHint().width())
                << where << ": " << label->text().toStdString();
            EXPECT_GE(label->height(), label->sizeHint().height()) << where;
        }
    // Buttons are checked on width only, against the hint that covers their text and indicator.
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            EXPECT_GE(button->width(), button->sizeHint().width())
                << where << ": " << button->text().toStdString();
        }
    }
    // Group boxes are compared with minimumSizeHint, the smallest size that still fits their title
    // and contents.
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        EXPECT_GE(group->width(), group->minimumSizeHint().width())
            << where << ": " << group->title().toStdString();
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (edit->isVisible()) {
            // Requires 8 pixels beyond the text's horizontal advance, so an edit whose text only
            // just fits, with no room for frame and margins, still fails.
            EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()) + 8)
                << where << ": " << edit->objectName().toStdString();
        }
    }
}

// No two visible controls of a page overlap (a panel holds its controls).
void ExpectNoOverlaps(QWidget* page, const std::string& where) {
    // Only leaf controls are collected. Group boxes are left out because a panel contains its
    // controls and would always intersect them.
    QList<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (widget->isVisible() && !qobject_cast<QGroupBox*>(widget) &&
            (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
             qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)))
            controls.append(widget);
    // Every pair is tested once (j starts after i), so n controls give n·(n−1)/2 comparisons.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            // mapTo(page) puts both rectangles in page coordinates. geometry() alone would be
            // relative to different parents and could miss overlaps across panels.
            const QRect a(controls[i]->mapTo(page, QPoint()), controls[i]->size());
            const QRect b(controls[j]->mapTo(page, QPoint()), controls[j]->size());
            EXPECT_FALSE(a.intersects(b))
                << where << ": " << controls[i]->objectName().toStdString() << " "
                << controls[j]->objectName().toStdString();
        }
}

// The panels of the curves (those with a flow row each, beside the panel of
// the flows) stand in columns of one width, whatever their titles.
void ExpectCurvesInColumnsOfOneWidth(QWidget* page, const std::string& where) {
    // Only the efficiency page holds the curve panels, so every other page passes without checks.
    if (page->objectName() != QStringLiteral("EfficiencySetupPage"))
        return;
    QList<int> widths;
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        if (group->title() != QStringLiteral("Flow"))
            widths.append(group->width());
    // Every panel except the one titled "Flow" counts as a curve panel. An ASSERT here leaves only
    // this helper, and the width comparison is skipped when the count differs from four.
    ASSERT_EQ(widths.size(), 4) << where;
    for (int width : widths)
        EXPECT_EQ(width, widths.first()) << where;
}

// The bool parameter is true when the test should run with a project open.
class ProgramSetupDialogRenderTest : public ProgramSetupWindowFixture,
                                     public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ProgramSetupWindowFixture::SetUp();
        // An empty or unset variable falls back to the temporary folder.
        const QString chosen = qEnvironmentVariable("SOLVANE_RENDER_DIR");
        folder = chosen.isEmpty() ? temporary.path() : chosen;
        // The project is created before the dialog opens, so the dialog shows the project's
        // settings rather than the stored ones.
        if (GetParam()) {
            ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
        }
        // Example: with a project, page 2 is saved as Multip-page2-project.png in the folder;
        // without one, as Multip-page2.png.
        suffix = GetParam() ? QStringLiteral("-project") : QString();
    }

    // The folder is created with the fixture and removed with it, so pictures survive only when
    // the environment variable names another folder.
    QTemporaryDir temporary;
    QString folder;
    QString suffix;
};

TEST_P(ProgramSetupDialogRenderTest, EveryPageShowsWholeTextsAndNothingOverlaps) {
    // Multi-line company and preparer texts and a long logo path are saved first, so the report
    // page is measured with filled boxes and a wide line edit.
    ProgramSetupFields f = context().setup().fields();
    f.companyInfo = QStringList{QStringLiteral("Drives, Inc."), QStringLiteral("1 Main Street")};
    f.preparedBy = QStringList{QStringLiteral("J. Smith"), QStringLiteral("Sales engineer")};
    f.logoFileEdit = QStringLiteral("/home/jsmith/Pictures/company-logo.png");
    context().setup().setFields(f);
    context().setup().save();
    // Installing update options makes the update box and proxy link visible, so they join the fit
    // and overlap checks.
    RecordingUpdateCheck update;
    dialog().setUpdateCheckOptions(&update);
    openAndRun(ProgramSetupPage::Preferences, [&] {
        // The whole dialog must fit a 1024 × 700 screen.
        EXPECT_LE(dialog().width(), 1024);
        EXPECT_LE(dialog().height(), 700);
        auto* pages = control<QTabWidget>("pageControl");
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            // Processing events lets the new tab lay out before sizes are read; without it, widths
            // could still be those of a hidden page.
            QApplication::processEvents();
            const std::string where = "page " + std::to_string(i + 1);
            ExpectTextsFit(&dialog(), where);
            ExpectNoOverlaps(pages->widget(i), where);
            ExpectCurvesInColumnsOfOneWidth(pages->widget(i), where);
            const QString file =
                QStringLiteral("%1/Multip-page%2%3.png").arg(folder).arg(i + 1).arg(suffix);
            EXPECT_TRUE(dialog().grab().save(file)) << file.toStdString();
        }
        // Cancel closes the dialog so openAndRun returns, and nothing typed is kept.
        click("CancelButton");
    });
    // The options object is local, so it is detached before it goes out of scope.
    dialog().setUpdateCheckOptions(nullptr);
}

TEST_P(ProgramSetupDialogRenderTest, TheLogoWindowShowsThePicture) {
    // A solid 240 × 90 image gives the logo window a real picture file to load.
    QImage image(240, 90, QImage::Format_RGB32);
    image.fill(QColor(0, 70, 140));
    const QString png = path(QStringLiteral("logo.png"));
    ASSERT_TRUE(image.save(png));
    context().setup().setLogoFileName(png);
    CompanyLogoWindow& logo = dialog().logoWindow();
    // The zero-delay timer fires only once exec's event loop runs, so the checks see the window
    // shown and laid out; reject then ends exec.
    QTimer::singleShot(0, &logo, [&] {
        ExpectTextsFit(&logo, "logo window");
        EXPECT_TRUE(logo.grab().save(QStringLiteral("%1/CLg%2.png").arg(folder, suffix)));
        logo.reject();
    });
    logo.exec();
}

// The name generator labels the runs NoProject and Project instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutProject, ProgramSetupDialogRenderTest,
                         ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Project" : "NoProject"; });

} // namespace
