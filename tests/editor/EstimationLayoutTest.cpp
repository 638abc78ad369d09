// The estimation window's layout as a user sees it over time: one size for
// every project, the user's own size kept for the next run, controls that
// stay where they are while marks and choices change, and Step 4's room
// given to a graph.

#include "EstimationDialogFixture.h"
#include "charts/ResultChartBuilder.h"

#include <QRadioButton>
#include <qcustomplot.h>

namespace {

using EstimationLayoutTest = EstimationDialogFixture;

// Where `widget` is in the window: moving it anywhere is a jump.
QRect PlaceIn(const QWidget& window, const QWidget* widget) {
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

TEST_F(EstimationLayoutTest, EveryProjectOpensAtOneSizeAndTheUsersSizeIsKeptForTheNextRun) {
    openExample("fan.QORBEProj");
    const QSize first = window->size();
    EXPECT_GE(first.width(), window->minimumSizeHint().width());
    window->closeWithoutVeto();
    ASSERT_TRUE(context().commands().closeProject());
    openExample("plant.QORBEProj");
    EXPECT_EQ(window->size(), first);
    window->closeWithoutVeto();
    ASSERT_TRUE(context().commands().closeProject());
    openNewProject(true);
    EXPECT_EQ(window->size(), first);

    // The user's size, closed: the next run opens at it.
    const QSize chosen = first + QSize(97, 61);
    window->resize(chosen);
    window->closeWithoutVeto();
    ASSERT_TRUE(context().commands().closeProject());
    window = std::make_unique<EstimationDialog>(context());
    openExample("fan.QORBEProj");
    EXPECT_EQ(window->size(), chosen);
}

TEST_F(EstimationLayoutTest, TheDutyCycleStaysWhereItIsWhileMarksAndChoicesChange) {
    openExample("fan.QORBEProj");
    window->model().changePage(EstimationStep::Step3);
    const auto* chart = find<QCustomPlot>("DutyChart");
    const auto* firstRow = find("A126");
    const QRect chartPlace = PlaceIn(*window, chart);
    const QRect rowPlace = PlaceIn(*window, firstRow);

    // Two rows of the same flow bring the "Duplicate" mark.
    context().editor().setFieldText(PrmFirstFlowPercent + 1, QStringLiteral("100"));
    context().editor().leaveField(PrmFirstFlowPercent + 1);
    ASSERT_EQ(find<QLabel>("DuplicateLabel")->text(), "Duplicate");
    QApplication::processEvents();
    EXPECT_EQ(PlaceIn(*window, chart), chartPlace);

    // The yearly hours in place of days and weeks.
    QTest::mouseClick(find<QRadioButton>("YearSelect2"), Qt::LeftButton);
    ASSERT_TRUE(find("Hrs2")->isVisible());
    ASSERT_FALSE(find("Hrs1")->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(PlaceIn(*window, firstRow), rowPlace);
    EXPECT_EQ(PlaceIn(*window, chart), chartPlace);
}

TEST_F(EstimationLayoutTest, Step4ShowsAGraphInTheRoomBelowTheResults) {
    openExample("fan.QORBEProj");
    for (int page = 1; page <= 3; ++page)
        click("Continue");
    auto* graph = find<QCustomPlot>("Step4Graph");
    ASSERT_TRUE(graph->isVisible());
    EXPECT_NE(FindChartSeries(*graph, ResultChartSeries::DutyCycleResult), nullptr);
    // It takes the room between the results and the graph buttons.
    EXPECT_GE(graph->height(), 150);

    click("btnStp4_Over_Payb");
    QTest::mouseClick(find("GraphPanel")->findChild<QAbstractButton*>(QStringLiteral("BitBtn5")),
                      Qt::LeftButton); // "Go Back" to Step 4
    ASSERT_TRUE(graph->isVisible());
    const auto* line =
        qobject_cast<QCPGraph*>(FindChartSeries(*graph, ResultChartSeries::SystemPayback));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->dataCount(), 6);

    window->closeWithoutVeto();
    ASSERT_TRUE(context().commands().closeProject());
    openExample("plant.QORBEProj");
    for (int page = 1; page <= 3; ++page)
        click("Continue");
    // A multi-system project's payback, above its systems.
    ASSERT_TRUE(graph->isVisible());
    EXPECT_NE(FindChartSeries(*graph, ResultChartSeries::ProjectPayback), nullptr);
}

} // namespace
