/*
 * Keeps a View of the estimation window's systems overview (tabs, aggregate caption, Main System
 * Data rows, counter text and the defined-systems list) and emits changed only when setView gets a
 * View that differs from the current one. The constructor connects the window's shown signal, the
 * tree's selection and list changes, and the document's count, type and system changes to
 * windowShown, selectNode, refresh and followSystemChanged, so the View follows them without
 * polling. The command methods check through SystemsTreeCommands, load the selected system into
 * the editor and switch screens through EstimationWindowModel. m_fromStep4 records that the editor
 * or calculation was opened from Step 4, so returnToOverview goes back there and not to Step 3.
 * Every method copies m_view, edits the copy and hands it to setView.
 */
#include "estimation_model/SystemsOverviewModel.h"

#include "estimation_model/EstimationWindowModel.h"
#include "results_model/ResultNumberFormat.h"
#include "shell_model/ProgramContext.h"

namespace {

using Tab = SystemsOverviewModel::Tab;
using Node = SystemsOverviewModel::Node;
using ButtonBar = EstimationWindowModel::ButtonBar;
using CheckForm = SystemsTreeCommands::CheckForm;

// The categories of the tree by application type 0, 1, 2.
constexpr const char* kCategoryTitles[] = {"Fan Systems", "Pump Systems", "Cooling Tower Systems"};

// The enumerators count from 0 in declaration order, which matches the slots of visibleTabs; for
// example, DutyCycleData gives 3.
std::size_t IndexOf(Tab tab) {
    return static_cast<std::size_t>(tab);
}

} // namespace

SystemsOverviewModel::SystemsOverviewModel(ProgramContext& context, EstimationWindowModel& window,
                                           SystemsTreeModel& tree)
    : m_context(context), m_window(window), m_tree(tree),
      m_treeCommands(context.document(), context.editor(), context.messages(), tree) {
    connect(&window, &EstimationWindowModel::shown, this, &SystemsOverviewModel::windowShown);
    // Every tree selection goes through selectNode, which rebuilds the visible tabs from scratch.
    connect(&tree, &SystemsTreeModel::selectionChanged, this, &SystemsOverviewModel::selectNode);
    connect(&m_treeCommands, &SystemsTreeCommands::addSystemRequested, this,
            &SystemsOverviewModel::addSystem);
    // The counter and the list follow every change of the project's systems.
    connect(&tree, &SystemsTreeModel::systemListChanged, this, &SystemsOverviewModel::refresh);
    ProjectDocument& document = context.document();
    connect(&document, &ProjectDocument::systemCountChanged, this, &SystemsOverviewModel::refresh);
    connect(&document, &ProjectDocument::projectTypeChanged, this, &SystemsOverviewModel::refresh);
    connect(&document, &ProjectDocument::systemChanged, this,
            &SystemsOverviewModel::followSystemChanged);
    // No signal reports the state that exists at construction, so the counter and the list are
    // filled once here.
    refresh();
}

// Only the UpdateSystem bar counts; the AddSystem and Standard bars give false.
bool SystemsOverviewModel::EDIT_SYSTEM() const {
    return m_window.screen().buttonBar == ButtonBar::UpdateSystem;
}

QString SystemsOverviewModel::categoryTitle(int applicationType) {
    // Any index outside 0..2, such as -1 or 3, returns an empty text, which callers take to mean
    // "no category".
    if (applicationType < 0 || applicationType >= static_cast<int>(std::size(kCategoryTitles)))
        return {};
    return QString::fromLatin1(kCategoryTitles[applicationType]);
}

void SystemsOverviewModel::setView(const View& view) {
    // The comparison uses the defaulted == over the whole View, so a refresh that finds nothing
    // new emits no changed.
    if (view == m_view)
        return;
    m_view = view;
    emit changed();
}

// The counter and cboDefinedSystems, from the document and the tree.
void SystemsOverviewModel::refresh() {
    const ProjectDocument& document = m_context.document();
    // The refresh starts from the current View, so it keeps the tabs and the System Data rows as
    // they are.
    View view = m_view;
    view.counterText = PlainResultText(document.SystemCount());
    view.definedSystems.clear();
    // These are reset first, so a single-system project ends with an empty list and -1.
    view.definedSystemShown = -1;
    if (document.isMultiSystem()) {
        for (const SystemsTreeModel::SystemEntry& entry : m_tree.systemsInTreeOrder()) {
            // The index stored is the entry's position in the list, not the system number: with
            // systems 3, 1, 2 in tree order and system 1 selected, definedSystemShown is 1.
            if (entry.systemIndex == m_tree.selection().systemIndex)
                view.definedSystemShown = static_cast<int>(view.definedSystems.size());
            view.definedSystems.push_back({entry.title, entry.systemIndex});
        }
        // When the project or a category node is selected, no entry matches, so the first entry is
        // shown.
        if (view.definedSystemShown < 0 && !view.definedSystems.empty())
            view.definedSystemShown = 0;
    }
    setView(view);
}

// --- The systems tree ----------------------------------------------------------------------

void SystemsOverviewModel::windowShown() {
    m_fromStep4 = false;
    const ProjectDocument& document = m_context.document();
    if (!document.isMultiSystem())
        return;
    // The last system's number is tried first; if the tree refuses it, for example when there are
    // no systems, the project node is selected.
    if (!m_tree.selectSystem(document.SystemCount()))
        m_tree.selectProject();
    // The tabs follow even when the tree kept its selection.
    selectNode(m_tree.selection());
}

void SystemsOverviewModel::selectNode(const Node& node) {
    const ProjectDocument& document = m_context.document();
    // This is read before the copy is reset, so Duty Cycle Data stays in front when the user moves
    // from one system to another.
    const bool dutyCycleWasActive = m_view.activeTab == Tab::DutyCycleData;
    View view = m_view;
    // All tabs start hidden with Navigation in front; only the branches below add tabs.
    view.visibleTabs = {};
    view.activeTab = Tab::Navigation;
    // A system node counts only if the document holds its record and its number is within
    // SystemCount.
    const bool system = node.kind == Node::Kind::System &&
                        document.system(node.systemIndex) != nullptr &&
                        node.systemIndex <= document.SystemCount();
    if (system) {
        view.activeTab = dutyCycleWasActive ? Tab::DutyCycleData : Tab::MainSystemData;
        view.visibleTabs[IndexOf(Tab::MainSystemData)] = true;
        view.visibleTabs[IndexOf(Tab::DutyCycleData)] = true;
    } else if (node.kind == Node::Kind::Category && document.SystemCount() > 0 &&
               !categoryTitle(node.applicationType).isEmpty()) {
        // A category shows only its aggregates tab, and only once the project has a system and the
        // type has a title.
        view.activeTab = Tab::ApplTypeAggr;
    }
    // When no branch matched, this shows the Navigation tab.
    view.visibleTabs[IndexOf(view.activeTab)] = true;
    setView(view);

    // For a system or a category, the editor's application type follows the node's type.
    if (system || view.activeTab == Tab::ApplTypeAggr)
        m_context.editor().systemEditor().Set_Application_Type(node.applicationType);
    if (view.activeTab == Tab::ApplTypeAggr)
        UpdateSystemsAggregates(node.applicationType);
    if (system)
        UpdateMainSystemData(node.systemIndex);
    // The refresh recomputes definedSystemShown for the new selection.
    refresh();
}

void SystemsOverviewModel::followSystemChanged(int system) {
    // A store undone or redone from the Edit menu changes the system the
    // overview shows; a store from the editor selects the system again itself.
    const Node& selected = m_tree.selection();
    // The system is shown again only while the Standard bar is up and that same system is
    // selected.
    if (selected.kind == Node::Kind::System && selected.systemIndex == system &&
        m_window.screen().buttonBar == ButtonBar::Standard)
        UpdateMainSystemData(system);
}

void SystemsOverviewModel::UpdateMainSystemData(int system) {
    const TQlxEnergySystem* record = m_context.document().system(system);
    if (record == nullptr)
        return;
    View view = m_view;
    // A cooling tower hides the flow-control rows, and any hours choice other than yearly shows
    // the days and weeks rows.
    view.flowControlVisible = record->Application_Type() != ApplicationTypeCoolingTower;
    view.daysAndWeeksVisible = record->HoursSelect() != HoursSelectYearly;
    setView(view);
    // The calculation runs with 0 as its second argument, as in calculateSystem; confirmEditor and
    // removeSystem pass 1.
    m_window.calculateSystem(system, 0);
}

void SystemsOverviewModel::UpdateSystemsAggregates(int applicationType) {
    const QString caption = categoryTitle(applicationType);
    // An unknown type leaves both the View and the results untouched.
    if (caption.isEmpty())
        return;
    View view = m_view;
    view.aggregateCaption = caption;
    setView(view);
    m_context.results().ShowAggregates(applicationType);
}

void SystemsOverviewModel::chooseTab(Tab tab) {
    // A request for a hidden tab is ignored.
    if (!m_view.visibleTabs[IndexOf(tab)])
        return;
    View view = m_view;
    view.activeTab = tab;
    setView(view);
}

void SystemsOverviewModel::editSelectedNode() {
    // A single-system project has no tree to work with, so this goes to the Step 3 page instead.
    if (!m_context.document().isMultiSystem()) {
        m_window.changePage(EstimationStep::Step3);
        return;
    }
    // A double click off a system shows nothing.
    if (m_treeCommands.checkSystemsExist(CheckForm::Ask) &&
        m_treeCommands.checkSystemSelected(CheckForm::Silent))
        openForUpdate(m_tree.selection().systemIndex, false);
}

// Choosing the selected system again does nothing; any other choice reaches selectNode through the
// tree's selectionChanged signal.
void SystemsOverviewModel::chooseDefinedSystem(int system) {
    if (system != m_tree.selection().systemIndex)
        m_tree.selectSystem(system);
}

int SystemsOverviewModel::selectedApplicationType() const {
    // The type is taken from the editor's controls, not from the tree node.
    return m_context.editor().systemEditor().controls().applicationType;
}

// --- The commands --------------------------------------------------------------------------

void SystemsOverviewModel::addSystem() {
    if (!m_context.document().isMultiSystem()) {
        m_window.changePage(EstimationStep::Step3);
        return;
    }
    EditorModel& editor = m_context.editor();
    editor.systemEditor().Set_Application_Type(selectedApplicationType());
    editor.dutyCycle().Check(false);
    m_window.showSystemEditor(ButtonBar::AddSystem);
}

void SystemsOverviewModel::editSystem(bool fromStep4) {
    if (!m_context.document().isMultiSystem()) {
        m_window.changePage(EstimationStep::Step3);
        return;
    }
    // Unlike a double click, a missing selection is reported to the user here (Tell rather than
    // Silent).
    if (!m_treeCommands.checkSystemsExist(CheckForm::Ask) ||
        !m_treeCommands.checkSystemSelected(CheckForm::Tell))
        return;
    openForUpdate(m_tree.selection().systemIndex, fromStep4);
}

void SystemsOverviewModel::openForUpdate(int system, bool fromStep4) {
    EditorModel& editor = m_context.editor();
    // The system is loaded and its fields transferred before the editor is shown, so the editor
    // opens already filled.
    editor.loadSystemIntoEditor(system);
    editor.transferFields(FieldTransfer::ParameterToEdit);
    m_fromStep4 = fromStep4;
    m_window.showSystemEditor(ButtonBar::UpdateSystem);
}

void SystemsOverviewModel::confirmEditor() {
    const ButtonBar bar = m_window.screen().buttonBar;
    // Outside the editor's bars, the command is ignored.
    if (bar != ButtonBar::AddSystem && bar != ButtonBar::UpdateSystem)
        return;
    // If the duty-cycle check fails, nothing is stored and the editor stays open.
    if (!m_context.editor().dutyCycle().Check(true))
        return;
    if (bar == ButtonBar::AddSystem) {
        // A return of 0 means nothing was added; any other value is the new system's number.
        const int added = m_treeCommands.addSystem();
        if (added == 0)
            return; // the project is full; the editor keeps what it shows
        m_window.calculateSystem(added, 1);
        m_window.showOverview(EstimationStep::Step3);
        return;
    }
    // The stored system is selected again, which shows it.
    if (!m_treeCommands.storeSystem(m_tree.selection().systemIndex))
        selectNode(m_tree.selection()); // nothing changed: shown as it was
    returnToOverview();
}

void SystemsOverviewModel::leaveEditor() {
    const ButtonBar bar = m_window.screen().buttonBar;
    if (bar != ButtonBar::AddSystem && bar != ButtonBar::UpdateSystem)
        return;
    // The duty cycle is set back to the defaults for the current application type before leaving.
    m_context.editor().dutyCycle().restoreDefaults(selectedApplicationType());
    returnToOverview();
}

void SystemsOverviewModel::returnToOverview() {
    if (m_fromStep4) {
        // The flag is cleared so that a later return does not go to Step 4 again.
        m_fromStep4 = false;
        m_window.showOverview(EstimationStep::Step4);
    } else {
        m_window.showOverview(EstimationStep::Step3);
    }
}

void SystemsOverviewModel::removeSystem() {
    if (!m_treeCommands.removeSelectedSystem())
        return;
    // After a removal the tree's selection is read again: a system left selected is recalculated,
    // and a project left empty resets the results.
    const int current = m_tree.selection().systemIndex;
    if (current > 0)
        m_window.calculateSystem(current, 1);
    else if (m_context.document().SystemCount() == 0)
        m_context.results().Reset();
}

void SystemsOverviewModel::calculateSystem(bool fromStep4) {
    // Only the Step 4 path asks whether any systems exist; both paths require a selected system.
    if ((fromStep4 && !m_treeCommands.checkSystemsExist(CheckForm::Ask)) ||
        !m_treeCommands.checkSystemSelected(CheckForm::Tell))
        return;
    const int system = m_tree.selection().systemIndex;
    EditorModel& editor = m_context.editor();
    editor.loadSystemIntoEditor(system);
    editor.transferFields(FieldTransfer::ParameterToEdit);
    m_window.calculateSystem(system, 0);
    // The flag is set before the calculation screen appears, so leaving that screen can return to
    // Step 4.
    m_fromStep4 = fromStep4;
    m_window.showSystemCalculation();
}

void SystemsOverviewModel::showProjectGraph() {
    // When the project has no systems, the user is told and no graph is shown.
    if (m_treeCommands.checkSystemsExist(CheckForm::Tell))
        m_window.showProjectGraph();
}
