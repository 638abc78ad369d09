#pragma once

// The estimation window's frame without the window: which screen is in front
// (the introduction, a graph panel or the steps), the active step and what
// Steps 3 and 4 show, the step navigation with its duty-cycle check, the
// recalculation that leaving a step runs, and closing with its veto. The
// inputs of the steps are the editor's models (EditorModel), the results
// the result panels' (ResultPanelModel); the window shows this model and
// forwards the user's actions to it.

#include "estimation_model/EstimationSteps.h"

#include <QObject>
#include <QString>
#include <optional>

class ProgramContext;

class EstimationWindowModel final : public QObject {
    Q_OBJECT
public:
    // The main area: the introduction screen (ProjectPanel) or the work area (MainPage).
    enum class MainArea { Introduction, WorkArea };
    // The work area: the project graph panel (GraphPanel2), the system graph
    // panel (GraphPanel) or the steps (PageControl1 with ButtonPanel).
    enum class WorkArea { ProjectGraph, SystemGraph, Steps };
    // Step 3: the system editor (pnlStp3_EditSyst) or the project overview (pnlStp3_ProjMgmt).
    enum class Step3Content { Editor, Overview };
    // Step 4: the project overview (pnlStp4_Over) with the block of a
    // multi-system project or with the graph buttons of a single-system
    // project, or the system calculation panel (pnlStp4_SystCalc).
    enum class Step4Content { MultiSystemOverview, SingleSystemOverview, SystemCalculation };
    // The last button of the button bar: "&Close" on the last step, else "&Continue".
    enum class LastButton { Close, Continue };
    // The button bar beside "&Help" and "&Calculator": the step buttons
    // ("&Go Back", "&Continue" or "&Close"), or those of the editor defining a
    // new system ("&Go Back", "&Add System") or updating one ("&Cancel",
    // "&Update System").
    enum class ButtonBar { Standard, AddSystem, UpdateSystem };
    // The tabs of the system graph panel, in their order.
    enum class SystemGraph {
        DutyCycle,
        Payback,
        PowerRequired,
        EnergyUsage,
        EnergySavings,
        Co2,
        SystemCurve
    };

    struct Screen {
        MainArea mainArea = MainArea::WorkArea;
        WorkArea workArea = WorkArea::Steps;
        EstimationStep page = EstimationStep::Step1;
        Step3Content step3 = Step3Content::Editor;
        Step4Content step4 = Step4Content::SingleSystemOverview;
        LastButton lastButton = LastButton::Continue;
        ButtonBar buttonBar = ButtonBar::Standard;
        SystemGraph systemGraph = SystemGraph::DutyCycle;
        // ProjectNameLabel: the project name as it was when Step 4's panels last switched.
        QString projectNameLabel;
        // The right end of the payback charts' year axis: YearsCombo, YearsCombo2.
        int systemPaybackYears = MaximumPaybackYears;
        int projectPaybackYears = MaximumPaybackYears;
        bool operator==(const Screen&) const = default;
    };
    static constexpr int MaximumPaybackYears = 5;

    explicit EstimationWindowModel(ProgramContext& context);

    const Screen& screen() const { return m_screen; }
    // False until the window is set up for a project: changes of the step tabs
    // are ignored till then.
    bool isShown() const { return m_shown; }
    QString tabCaption(EstimationStep step) const;
    QString title(EstimationStep step) const;
    // The duty cycle's "Graph" button is for single-system projects only.
    bool dutyCycleGraphButtonVisible() const;
    // The help topic of what is in front.
    QString helpTopic() const;
    // "Show introduction screen", the same field as the box of Program Setup.
    bool showIntroScreen() const;
    void setShowIntroScreen(bool show);
    // The system whose results the panels and charts show (0: none yet).
    int calculatedSystem() const { return m_calculatedSystem; }

    // --- Showing and closing -------------------------------------------------------------
    // The window is shown: it is set up for a project just created (with the
    // application chosen for a single-system project) or an existing one.
    void show(bool newProject, std::optional<int> newProjectApplication);
    // The main window starts a new project: nothing of the last one shows.
    void clearAllData();
    // The window is about to close: refused while the duty cycle fails its
    // check (Step 3 comes to the front); otherwise what leaving a step does
    // is done, so that nothing typed is lost.
    bool closeQuery();
    // Before the project is closed under the window (a hand-off): what
    // leaving a step does, when the duty cycle passes its check; a failing
    // duty cycle cannot be stored and is left as it is.
    void keepTypedValues();
    // The window has closed: the introduction option is kept, and the next
    // show starts on Step 1.
    void closed();

    // --- Navigation --------------------------------------------------------------------------
    void startProject(); // "&Start Project" of the introduction screen
    void continueStep(); // "&Continue"
    // "&Go Back"; on Step 1 it closes the window (closeRequested).
    void goBack();
    // The user chose `step` by its tab.
    void changePage(EstimationStep step);
    // Program Setup was shown on top ("Edit contact information"): as a step change.
    void returnFromProgramSetup();

    // --- Results and graphs -------------------------------------------------------------------
    // A graph button of Step 4: the system graph panel on that tab.
    void showSystemGraph(SystemGraph graph);
    // The duty cycle's "Graph": checked and recalculated first. False when the check fails.
    bool showDutyCycleGraph();
    // "&Payback Graph Total Project": the current system calculated, then the
    // project graph panel. False without systems.
    bool showProjectGraph();
    // "&Go Back" of a graph panel.
    void returnToSteps();
    // Step 4 with the system calculation panel of the system calculated last.
    void showSystemCalculation();
    // Calculates system n of the project with `mode` (1 right after a system
    // was added or removed) and shows its results. False when it cannot be calculated.
    bool calculateSystem(int n, int mode);

    // --- The systems of a multi-system project (SystemsOverviewModel drives these) -----
    // Step 3 in front with the editor under `bar` (defining or updating a system).
    void showSystemEditor(ButtonBar bar);
    // Step 3 or Step 4 with its project overview, and the step buttons.
    void showOverview(EstimationStep page);
    void setSystemPaybackYears(int years);
    void setProjectPaybackYears(int years);
    // Shift with "&Calculator": the recalculation of a step change, written
    // to the diagnostic value log. False when the duty cycle fails its check.
    bool recalculateWithDiagnosticLog();

signals:
    void changed();
    // The window has been set up for a project as it was shown.
    void shown();
    // "&Go Back" on Step 1: the window closes (through closeQuery).
    void closeRequested();
    // The result panels show system n, freshly calculated; the charts follow.
    void systemCalculated(int systemIndex);

private:
    // What leaving a step does: a single-system project stores system 1;
    // every system is calculated and the panels show one.
    void recalculate();
    // The buttons and Step 4 as a step change leaves them.
    void afterStepChange(Screen& screen) const;
    Step3Content normalStep3() const;
    Step4Content overviewStep4() const;
    QString projectName() const;
    void setScreen(const Screen& screen);

    ProgramContext& m_context;
    Screen m_screen;
    bool m_shown = false;
    int m_calculatedSystem = 0;
};
