/*
 * Keeps one Screen value for what the estimation window shows and changes it by copying m_screen,
 * editing the copy and passing it to setScreen, which stores it and emits changed only when
 * something differs. Most navigation first runs the editor's duty-cycle check. When it passes,
 * recalculate stores a single-system project's system 1, recalculates every system and lets the
 * result panels show one. A failing check keeps or sends the user to Step 3. m_shown blocks tab
 * changes until show has finished, and m_calculatedSystem records the system the panels last
 * showed.
 */
#include "estimation_model/EstimationWindowModel.h"

#include "shell_model/ProgramContext.h"

#include <algorithm>

namespace {

// Clamps to the first and last step, so continuing from Step 5 stays on Step 5 (index 5 becomes
// 4).
EstimationStep StepAt(int index) {
    return static_cast<EstimationStep>(std::clamp(index, 0, EstimationStepCount - 1));
}

// The enumerators are 0 to 4 in step order, the same indexes InfoOf uses into EstimationSteps.
int IndexOf(EstimationStep step) {
    return static_cast<int>(step);
}

} // namespace

// Forwarding fieldsChanged as changed lets the box refresh even when setScreen would see no
// difference.
EstimationWindowModel::EstimationWindowModel(ProgramContext& context) : m_context(context) {
    // The introduction screen's check box shows a field of Program Setup.
    connect(&context.setup(), &ProgramSetupModel::fieldsChanged, this,
            &EstimationWindowModel::changed);
}

// Uses the defaulted operator==, so a call that changes nothing emits no signal; changePage relies
// on this when it refuses a tab.
void EstimationWindowModel::setScreen(const Screen& screen) {
    if (screen == m_screen)
        return;
    m_screen = screen;
    emit changed();
}

QString EstimationWindowModel::tabCaption(EstimationStep step) const {
    const EstimationStepInfo& info = InfoOf(step);
    return QString::fromLatin1(m_context.document().isMultiSystem() ? info.multiTab
                                                                    : info.singleTab);
}

QString EstimationWindowModel::title(EstimationStep step) const {
    const EstimationStepInfo& info = InfoOf(step);
    return QString::fromLatin1(m_context.document().isMultiSystem() ? info.multiTitle
                                                                    : info.singleTitle);
}

bool EstimationWindowModel::dutyCycleGraphButtonVisible() const {
    return !m_context.document().isMultiSystem();
}

// The introduction outranks everything, either graph panel gives the contents topic, and only the
// steps give their page's topic, e.g. Step 4 gives "Step_4".
QString EstimationWindowModel::helpTopic() const {
    if (m_screen.mainArea == MainArea::Introduction)
        return QString::fromLatin1(EstimationIntroductionHelpTopic);
    if (m_screen.workArea != WorkArea::Steps)
        return QString::fromLatin1(EstimationContentsHelpTopic);
    return QString::fromLatin1(InfoOf(m_screen.page).helpTopic);
}

bool EstimationWindowModel::showIntroScreen() const {
    return m_context.setup().fields().showIntroScreen;
}

// Only the in-memory Program Setup field changes here; closed later calls saveShowIntroScreen.
void EstimationWindowModel::setShowIntroScreen(bool show) {
    m_context.setup().setField(&ProgramSetupFields::showIntroScreen, show);
}

EstimationWindowModel::Step3Content EstimationWindowModel::normalStep3() const {
    return m_context.document().isMultiSystem() ? Step3Content::Overview : Step3Content::Editor;
}

EstimationWindowModel::Step4Content EstimationWindowModel::overviewStep4() const {
    return m_context.document().isMultiSystem() ? Step4Content::MultiSystemOverview
                                                : Step4Content::SingleSystemOverview;
}

QString EstimationWindowModel::projectName() const {
    return m_context.document().customerInfo().Project;
}

// --- Showing and closing ---------------------------------------------------------------

void EstimationWindowModel::show(bool newProject, std::optional<int> newProjectApplication) {
    // Cleared first so that changePage ignores tab changes while the window is being set up.
    m_shown = false;
    EditorModel& editor = m_context.editor();
    editor.labels().update();
    // The box mirrors the option as it is now, not as a cancelled Program Setup left it.
    setShowIntroScreen(m_context.settings().ShowIntroScreen);

    Screen screen = m_screen;
    // Both payback axes start at the maximum of 5 years for every showing.
    screen.systemPaybackYears = MaximumPaybackYears;
    screen.projectPaybackYears = MaximumPaybackYears;
    // No system is shown yet, so calculatedSystem reads 0 until a recalculation succeeds.
    m_context.results().Reset();
    m_calculatedSystem = 0;
    screen.lastButton = LastButton::Continue;
    screen.buttonBar = ButtonBar::Standard;
    screen.step4 = overviewStep4();
    screen.projectNameLabel = projectName();
    screen.step3 = normalStep3();
    screen.page = EstimationStep::Step1;
    // Only a new project with the setting on opens on the introduction; an existing project goes
    // straight to the work area.
    screen.mainArea = newProject && m_context.settings().ShowIntroScreen ? MainArea::Introduction
                                                                         : MainArea::WorkArea;
    screen.workArea = WorkArea::Steps;

    editor.transferFields(FieldTransfer::ParameterToEdit);
    // The result of this check is not used here; navigation actions pass true instead.
    editor.dutyCycle().Check(false);
    if (newProject)
        editor.showNewProjectDefaults(newProjectApplication.value_or(-1));
    // Set before setScreen so that receivers of changed and shown already see isShown true.
    m_shown = true;
    setScreen(screen);
    emit shown();
}

// mainArea, the Step 3 and Step 4 content and the payback years stay as they were.
void EstimationWindowModel::clearAllData() {
    m_context.results().Reset();
    m_calculatedSystem = 0;
    Screen screen = m_screen;
    screen.page = EstimationStep::Step1;
    screen.workArea = WorkArea::Steps;
    screen.projectNameLabel.clear();
    setScreen(screen);
}

bool EstimationWindowModel::closeQuery() {
    // A failing check brings Step 3 of the work area forward even from the introduction or a graph
    // panel, and the false result vetoes closing.
    if (!m_context.editor().dutyCycle().Check(true)) {
        Screen screen = m_screen;
        screen.mainArea = MainArea::WorkArea;
        screen.workArea = WorkArea::Steps;
        screen.page = EstimationStep::Step3;
        // The editor stays in front while it defines or updates a system.
        if (screen.buttonBar == ButtonBar::Standard)
            screen.step3 = normalStep3();
        setScreen(screen);
        return false;
    }
    // Before the work area was ever shown nothing can have been typed.
    if (m_screen.mainArea == MainArea::WorkArea)
        recalculate();
    return true;
}

// m_shown is false before show and after closed, so nothing is stored or recalculated then.
void EstimationWindowModel::keepTypedValues() {
    if (m_shown && m_screen.mainArea == MainArea::WorkArea &&
        m_context.editor().dutyCycle().Check(false))
        recalculate();
}

// mainArea is left as it is; show sets it again on the next showing.
void EstimationWindowModel::closed() {
    m_context.setup().saveShowIntroScreen();
    Screen screen = m_screen;
    screen.step3 = normalStep3();
    screen.buttonBar = ButtonBar::Standard;
    screen.workArea = WorkArea::Steps;
    screen.page = EstimationStep::Step1;
    m_shown = false;
    setScreen(screen);
}

// --- Navigation ------------------------------------------------------------------------------

void EstimationWindowModel::startProject() {
    // Only the main area changes; show has already put the steps on Step 1.
    Screen screen = m_screen;
    screen.mainArea = MainArea::WorkArea;
    setScreen(screen);
}

// Step 4 always falls back to its overview here, so a step change leaves the system calculation
// panel; Step 5 gets "&Close", every other step "&Continue".
void EstimationWindowModel::afterStepChange(Screen& screen) const {
    screen.lastButton =
        screen.page == EstimationStep::Step5 ? LastButton::Close : LastButton::Continue;
    screen.step4 = overviewStep4();
    screen.projectNameLabel = projectName();
}

void EstimationWindowModel::continueStep() {
    // A failing check leaves the page and the results untouched.
    if (!m_context.editor().dutyCycle().Check(true))
        return;
    recalculate();
    Screen screen = m_screen;
    screen.page = StepAt(IndexOf(screen.page) + 1);
    afterStepChange(screen);
    setScreen(screen);
}

// Recalculates before the Step 1 exit too; the window then closes through closeQuery.
void EstimationWindowModel::goBack() {
    if (!m_context.editor().dutyCycle().Check(true))
        return;
    recalculate();
    if (m_screen.page == EstimationStep::Step1) {
        emit closeRequested();
        return;
    }
    Screen screen = m_screen;
    // "Go Back" on the system calculation panel returns to Step 4's overview.
    if (!(screen.page == EstimationStep::Step4 && screen.step4 == Step4Content::SystemCalculation))
        screen.page = StepAt(IndexOf(screen.page) - 1);
    // On Step 4 with the system calculation panel the page stays Step 4 and this switches it back
    // to the overview.
    afterStepChange(screen);
    setScreen(screen);
}

void EstimationWindowModel::changePage(EstimationStep step) {
    if (!m_shown)
        return;
    Screen screen = m_screen;
    // Step 3 needs no check so that a failing duty cycle can be corrected there; any other tab
    // needs the check to pass, otherwise Step 3 is forced.
    if (step == EstimationStep::Step3 || m_context.editor().dutyCycle().Check(true)) {
        recalculate();
        screen.page = step;
        // Leaving Step 3 leaves the editor's add or update mode without storing.
        if (step != EstimationStep::Step3) {
            screen.step3 = normalStep3();
            screen.buttonBar = ButtonBar::Standard;
        }
        afterStepChange(screen);
    } else {
        screen.page = EstimationStep::Step3;
    }
    // E.g. a refused jump from Step 3 to Step 5 leaves the screen equal, so setScreen would stay
    // silent and the tab control would keep showing Step 5.
    if (screen == m_screen && step != m_screen.page)
        emit changed(); // refused: the page control goes back to the step it left
    setScreen(screen);
}

void EstimationWindowModel::returnFromProgramSetup() {
    // Runs the check and recalculation again and refreshes the name label and Step 4 from the
    // document.
    changePage(m_screen.page);
}

// --- Results and graphs ---------------------------------------------------------------------

void EstimationWindowModel::recalculate() {
    ProjectDocument& document = m_context.document();
    EditorModel& editor = m_context.editor();
    // A single-system project first stores the editor into system 1 and makes it current.
    if (!document.isMultiSystem()) {
        editor.storeSingleSystem();
        document.setCurrentSystem(1);
    }
    editor.recalculateAllSystems();
    // A multi-system project shows its current system, or its last one.
    const int shown =
        document.currentSystem() > 0 ? document.currentSystem() : document.SystemCount();
    // With current system 0 of 3 systems, system 3 is shown. With no systems, or when
    // ShowSystemResults fails, m_calculatedSystem keeps its old value and no signal is sent.
    if (shown > 0 && m_context.results().ShowSystemResults(shown, FlowControlPresentMethod, 0)) {
        m_calculatedSystem = shown;
        emit systemCalculated(shown);
    }
}

// No check or recalculation here; showDutyCycleGraph adds both for the duty-cycle tab.
void EstimationWindowModel::showSystemGraph(SystemGraph graph) {
    Screen screen = m_screen;
    screen.workArea = WorkArea::SystemGraph;
    screen.systemGraph = graph;
    setScreen(screen);
}

bool EstimationWindowModel::showDutyCycleGraph() {
    if (!m_context.editor().dutyCycle().Check(true))
        return false;
    recalculate();
    showSystemGraph(SystemGraph::DutyCycle);
    return true;
}

bool EstimationWindowModel::calculateSystem(int n, int mode) {
    // The results are asked only after the editor succeeds; on either failure m_calculatedSystem
    // keeps the previous system.
    if (!m_context.editor().calculateSystem(n, mode) ||
        !m_context.results().ShowSystemResults(n, FlowControlPresentMethod, mode))
        return false;
    m_calculatedSystem = n;
    emit systemCalculated(n);
    return true;
}

bool EstimationWindowModel::showProjectGraph() {
    ProjectDocument& document = m_context.document();
    // Without systems the screen stays unchanged; otherwise e.g. current system 0 of 4 calculates
    // system 4 with mode 0.
    if (document.SystemCount() == 0)
        return false;
    calculateSystem(
        document.currentSystem() > 0 ? document.currentSystem() : document.SystemCount(), 0);
    Screen screen = m_screen;
    screen.workArea = WorkArea::ProjectGraph;
    setScreen(screen);
    return true;
}

void EstimationWindowModel::returnToSteps() {
    Screen screen = m_screen;
    screen.workArea = WorkArea::Steps;
    setScreen(screen);
}

void EstimationWindowModel::showSystemCalculation() {
    // Sets Step 4 directly instead of calling afterStepChange, which would reset the panel to the
    // overview.
    Screen screen = m_screen;
    screen.workArea = WorkArea::Steps;
    screen.page = EstimationStep::Step4;
    screen.step4 = Step4Content::SystemCalculation;
    screen.step3 = normalStep3();
    screen.buttonBar = ButtonBar::Standard;
    screen.lastButton = LastButton::Continue;
    screen.projectNameLabel = projectName();
    setScreen(screen);
}

// The editor shows in both modes here; lastButton is left as it was.
void EstimationWindowModel::showSystemEditor(ButtonBar bar) {
    Screen screen = m_screen;
    screen.workArea = WorkArea::Steps;
    screen.page = EstimationStep::Step3;
    screen.step3 = Step3Content::Editor;
    screen.buttonBar = bar;
    setScreen(screen);
}

void EstimationWindowModel::showOverview(EstimationStep page) {
    // afterStepChange gives Step 5 the "&Close" button and resets Step 4 to its overview.
    Screen screen = m_screen;
    screen.workArea = WorkArea::Steps;
    screen.page = page;
    screen.step3 = normalStep3();
    screen.buttonBar = ButtonBar::Standard;
    afterStepChange(screen);
    setScreen(screen);
}

void EstimationWindowModel::setSystemPaybackYears(int years) {
    Screen screen = m_screen;
    // E.g. 0 becomes 1 and 9 becomes 5.
    screen.systemPaybackYears = std::clamp(years, 1, MaximumPaybackYears);
    setScreen(screen);
}

void EstimationWindowModel::setProjectPaybackYears(int years) {
    Screen screen = m_screen;
    screen.projectPaybackYears = std::clamp(years, 1, MaximumPaybackYears);
    setScreen(screen);
}

bool EstimationWindowModel::recalculateWithDiagnosticLog() {
    // A failing check returns before logging is switched on, so the log is enabled only for this
    // one recalculation.
    if (!m_context.editor().dutyCycle().Check(true))
        return false;
    ResultPanelModel& results = m_context.results();
    results.setDebugLogEnabled(true);
    recalculate();
    results.setDebugLogEnabled(false);
    return true;
}
