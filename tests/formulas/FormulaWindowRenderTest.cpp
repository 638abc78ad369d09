#include "RecordingMessageService.h"
#include "TestApplication.h"
#include "engine/QlxShared.h"
#include "formulas_window/FormulaWindow.h"
#include "formulas_window/MetricFormulaWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Renders every page of both formula windows off screen and checks what a
// person would look for: every text fits its control, every unit or unit list
// stands right beside its edit, and the window fits a small screen. The
// pictures go to $SOLVANE_RENDER_DIR when it is set (to look at them), else to
// a temporary folder.

namespace {

// Widgets whose text must show whole.
void ExpectTextsFit(QWidget* page, const QString& where) {
    for (QLabel* label : page->findChildren<QLabel*>()) {
        EXPECT_GE(label->width(), label->sizeHint().width())
            << where.toStdString() << ": " << label->text().toStdString();
        EXPECT_GE(label->height(), label->sizeHint().height()) << where.toStdString();
    }
    for (QPushButton* button : page->findChildren<QPushButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        EXPECT_GE(group->width(), group->minimumSizeHint().width()) << group->title().toStdString();
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()) + 8)
            << edit->objectName().toStdString() << " " << edit->text().toStdString();
}

// The unit label or unit list in the cell after each edit sits on the edit's
// line, just right of it.
void ExpectUnitsBesideTheirEdits(QWidget* page) {
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
        ASSERT_NE(grid, nullptr);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(edit), &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* unit = grid->itemAtPosition(row, column + 1);
        ASSERT_NE(unit, nullptr) << edit->objectName().toStdString();
        const QRect unitBox = unit->widget()->geometry();
        const int gap = unitBox.left() - edit->geometry().right();
        EXPECT_GT(gap, 0) << edit->objectName().toStdString();
        EXPECT_LT(gap, 20) << edit->objectName().toStdString();
        EXPECT_LE(std::abs(unitBox.center().y() - edit->geometry().center().y()), 3)
            << edit->objectName().toStdString();
    }
}

class FormulaWindowRenderTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        SetNumberSeparators(".", ",");
        const QString chosen = qEnvironmentVariable("SOLVANE_RENDER_DIR");
        folder = chosen.isEmpty() ? temporary.path() : chosen;
    }

    QApplication& application = TestApplication<QApplication>(); // before any widget
    RecordingMessageService messages;
    QTemporaryDir temporary;
    QString folder;
};

TEST_P(FormulaWindowRenderTest, EveryPageShowsWholeTextsWithUnitsBesideTheirEdits) {
    const bool metric = GetParam();
    std::unique_ptr<FormulaWindow> window = metric ? std::make_unique<MetricFormulaWindow>(messages)
                                                   : std::make_unique<FormulaWindow>(messages);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 700);

    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("pageControl"));
    ASSERT_NE(pages, nullptr);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        const QString where = window->objectName() + " page " + QString::number(i + 1);
        ExpectTextsFit(window.get(), where);
        ExpectUnitsBesideTheirEdits(pages->widget(i));

        const QString file =
            QStringLiteral("%1/%2-page%3.png").arg(folder, window->objectName()).arg(i + 1);
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, FormulaWindowRenderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "English"; });

} // namespace
