#pragma once

// The contents of Step 4, "Step4Content": the project overview
// (pnlStp4_Over) with the project's results, the defined systems block of a
// multi-system project (the window's) or the graph buttons of a single-system
// one, and the calculation of one system (pnlStp4_SystCalc) with its
// five-year payback analysis, both laid out by Step4PanelLayout. Below the
// overview's results a graph shows in the room the window has to spare. It
// shows the result panels' model and the Step 4 part of the estimation
// window's screen; a graph button asks for a system graph.

#include "charts/ResultChart.h"
#include "charts/ResultChartData.h"
#include "estimation_model/EstimationWindowModel.h"

#include <QStackedWidget>
#include <vector>

class QCustomPlot;
class QLabel;
class ResultPanelModel;

class ResultsStepPage final : public QStackedWidget {
    Q_OBJECT
public:
    ResultsStepPage(const ResultPanelModel& results, QWidget* definedSystems,
                    QWidget* parent = nullptr);

    // The panel in front, the systems block or graph buttons, and the project name.
    void showScreen(const EstimationWindowModel::Screen& screen);
    // The charts of the system calculated last, and which of them shows.
    void draw(const ResultChartData& data);
    void showGraph(ResultChart chart);

signals:
    void systemGraphRequested(EstimationWindowModel::SystemGraph graph);

private:
    QWidget* createOverview(QWidget* definedSystems);
    QWidget* createCalculation();
    void showResults();
    void showStaticHeadNotes();
    void drawGraph();

    const ResultPanelModel& m_results;
    QLabel* m_projectNameLabel = nullptr;
    QWidget* m_overviewSystemsBlock = nullptr;
    QWidget* m_overviewGraphButtons = nullptr;
    QCustomPlot* m_graph = nullptr;
    ResultChartData m_chartData;
    ResultChart m_shownChart = ResultChart::DutyCycleResult;
    // pnlStp4_SystCalc_UtilRebt: the utility rebates of years 2 to 5.
    std::vector<QLabel*> m_yearlyRebates;
    // The static head notes of the system calculation and of a single system's overview.
    std::vector<QLabel*> m_staticHeadNotes;
    std::vector<QLabel*> m_overviewStaticHeadNotes;
    bool m_singleSystemOverview = false;
};
