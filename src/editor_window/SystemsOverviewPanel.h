#pragma once

// The project overview of Step 3 in a multi-system project
// (pnlStp3_ProjMgmt): the system counter, the overview's buttons, the systems
// tree and beside it tpcSystems with the tabs of the selected node:
// navigation help, a category's aggregates, the selected system's "Main
// System Data" and its duty cycle chart. It shows SystemsOverviewModel and
// the result panels' texts and forwards the buttons to the model.

#include <QWidget>

class EditorModel;
class QCustomPlot;
class QLabel;
class QTabWidget;
class ResultPanelModel;
class SystemsOverviewModel;
struct ResultChartData;

class SystemsOverviewPanel final : public QWidget {
    Q_OBJECT
public:
    // `tree` is the systems tree (tvwSystems), placed left of the tabs.
    SystemsOverviewPanel(SystemsOverviewModel& model, const EditorModel& editor,
                         const ResultPanelModel& results, QWidget* tree, QWidget* parent = nullptr);

    // The duty cycle chart of the system calculated last.
    void draw(const ResultChartData& data);

signals:
    // "Print": the project report is to be printed.
    void printRequested();
    // "Customer Information" of the navigation tab.
    void customerInformationRequested();

private:
    QWidget* createButtons();
    QWidget* createNavigation();
    QWidget* createAggregates();
    QWidget* createMainSystemData(const EditorModel& editor);
    QWidget* createDutyCycleRows();
    void showModel();
    void showFlowRows();

    SystemsOverviewModel& m_model;
    const ResultPanelModel& m_results;
    QLabel* m_counter = nullptr;
    QTabWidget* m_tabs = nullptr;
    QCustomPlot* m_dutyChart = nullptr;
};
