#pragma once

// The final report step (pnlStp5): the links that preview, print, export
// and e-mail the report, the report layout choice and the project buttons.
// The page shows the window's report choice and forwards every click to it
// (the choice keeps its own rules) or to the report actions.

#include "editor_window/ReportPageActions.h"

#include <QWidget>
#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class ReportPage final : public QWidget {
    Q_OBJECT
public:
    ReportPage(ProgramContext& context, ReportChoice& choice,
               const EstimationWindowServices& services);

    // Shows the report choice (read from the settings when the window is shown).
    void showChoice();
    ReportPageActions& actions() { return m_actions; }

signals:
    // "&Edit Report": Program Setup on its report layout page.
    void editReportRequested();

private:
    QWidget* createLinks();
    QWidget* createLayoutPanel();
    QWidget* createSavePanel();
    void runLink(ReportAction action);
    void showWait(ReportAction action, bool shown);

    ProgramContext& m_context;
    ReportChoice& m_choice;
    ReportPageActions m_actions;
    QComboBox* m_exportSelection = nullptr;
    std::array<QLabel*, 4> m_waitLabels{};
    QRadioButton* m_summaryPage = nullptr;
    QRadioButton* m_fullReport = nullptr;
    QCheckBox* m_systemData = nullptr;
    QCheckBox* m_chartPages = nullptr;
    std::array<QCheckBox*, ReportChartBoxCount> m_charts{};
};
