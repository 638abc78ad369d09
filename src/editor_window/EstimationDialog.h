#pragma once

// The estimation window, "Solvane", in which a project is worked on: the
// introduction screen, the five steps of PageControl1 with the button bar,
// and the full-size graph panels. It shows the EstimationWindowModel (which
// screen is in front and the step navigation), the editor's models (the
// inputs) and the result panels' model, and forwards every action to them.

#include "editor_window/EstimationWindowServices.h"
#include "estimation_model/EstimationWindowModel.h"
#include "estimation_model/SystemsOverviewModel.h"
#include "project/ProjectFileReader.h"
#include "report/ReportChoice.h"

#include <QDialog>
#include <functional>
#include <optional>

class CustomerInformationPanel;
class ProgramContext;
class ProjectUndoActions;
class QAbstractButton;
class QCheckBox;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class ReportPage;
class ResultGraphPanel;
class ResultsStepPage;
class SystemEditorPanel;
class SystemsOverviewPanel;
class UtilityInformationPage;

class EstimationDialog final : public QDialog {
    Q_OBJECT
public:
    EstimationDialog(ProgramContext& context, QWidget* parent = nullptr);
    ~EstimationDialog() override;

    void setServices(const EstimationWindowServices& services) { m_services = services; }
    EstimationWindowModel& model() { return m_model; }
    SystemsOverviewModel& systems() { return m_systems; }
    SystemsTreeModel& systemsTree() { return m_tree; }

    // --- What the main window asks ------------------------------------------------------
    // The main window starts a new project: nothing of the last one shows.
    void clearAllData();
    // The application chosen for the next new single-system project (none: multi-system).
    void takeApplication(std::optional<int> applicationType) { m_newApplication = applicationType; }
    // Sets the window up for the project and shows it; with `modal`,
    // returns when the window has closed.
    void showForProject(bool newProject, bool modal = true);
    // Stores what the steps show, as leaving a step does, without closing:
    // the project is about to be closed through its save prompt.
    void keepTypedValues();
    // Closes the window without the duty-cycle veto and without storing
    // what the editor shows: the project has been closed already (a hand-off).
    void closeWithoutVeto();

    // Whether the report prints the system data and the project summary (Step 5).
    const ReportChoice& reportChoice() const { return m_reportChoice; }
    // The project overview's "Print": Step 5 comes to the front and prints the report.
    void printReport();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape goes through the close veto as every other way of closing does.
    void reject() override;

private:
    QWidget* createIntroduction();
    QWidget* createSteps();
    QWidget* createButtonBar();
    // Alt+Right and Alt+Left for Continue and Go Back; F2 or Ctrl+S saves the
    // project, F3 or Ctrl+Shift+S saves it under another name.
    void createKeyboardShortcuts();
    QWidget* createStep1();
    QWidget* createStep3();
    // Runs `action` on a click, after the focused edit of Step 2 or 3 has
    // been left: a mnemonic presses a button without moving the focus, and
    // leaving a number edit is what checks its range and takes its value.
    void onClick(QAbstractButton* button, std::function<void()> action);
    void leaveFocusedEdit();

    // A recovered project that a save would refuse: the step, and in a
    // multi-system project the system, with the edit of the value to fix.
    void openOnValueToFix(const RefusedValue& value);
    void showScreen();
    void showButtonBar();
    // The two buttons of the bar beside "&Help" and "&Calculator".
    void leftButtonClicked();
    void rightButtonClicked();
    void showResults();
    void drawCharts(int systemIndex);
    void showHelp();
    void calculatorClicked();
    void editContactInformation();
    void printGraph();

    ProgramContext& m_context;
    EstimationWindowModel m_model;
    SystemsTreeModel m_tree;
    SystemsOverviewModel m_systems;
    EstimationWindowServices m_services;
    std::optional<int> m_newApplication;
    ReportChoice m_reportChoice;
    bool m_closingWithoutVeto = false;
    bool m_inModalLoop = false;
    bool m_showAgain = false;
    // The window takes its size once: it keeps it for every project after.
    bool m_sized = false;

    QStackedWidget* m_mainArea = nullptr;
    QStackedWidget* m_workArea = nullptr;
    QWidget* m_introduction = nullptr;
    QWidget* m_steps = nullptr;
    QCheckBox* m_showIntroduction = nullptr;
    QTabWidget* m_pages = nullptr;
    QStackedWidget* m_step3 = nullptr;
    SystemsOverviewPanel* m_overview = nullptr;
    ResultsStepPage* m_resultsPage = nullptr;
    QPushButton* m_goBackButton = nullptr;
    QPushButton* m_lastButton = nullptr;
    CustomerInformationPanel* m_customer = nullptr;
    UtilityInformationPage* m_utility = nullptr;
    SystemEditorPanel* m_systemEditor = nullptr;
    ResultGraphPanel* m_systemGraphs = nullptr;
    ResultGraphPanel* m_projectGraphs = nullptr;
    ReportPage* m_reportPage = nullptr;
    ProjectUndoActions* m_undoActions = nullptr;
};
