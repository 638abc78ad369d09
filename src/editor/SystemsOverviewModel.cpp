/*
 * Drives the systems overview of a multi-system project: the defined-systems counter and list, the
 * tree selection with its visible and active tabs, and the add, edit, remove and calculate
 * commands. The view is a value struct that is copied, edited and handed to setView, which emits
 * changed only when it differs. Selection runs through selectNode, which resets and sets the
 * document's current system, then loads the main data or the category aggregates; document signals
 * re-run refresh. Commands record whether they came from Step 4 so that confirming or leaving the
 * editor returns to the matching overview.
 */
#include "SystemsOverviewModel.h"

#include "EstimationWindowModel.h"
#include "ProgramContext.h"
#include "QlxMessages.h"
#include "ResultNumberFormat.h"

#include <algorithm>

namespace {

using Tab = SystemsOverviewModel::Tab;
using Node = SystemsOverviewModel::Node;
using ButtonBar = EstimationWindowModel::ButtonBar;

constexpr const char* kNoSystemsMessage = "No systems have been defined.";
constexpr const char* kSelectSystemMessage =
    "Please select a system by clicking on the \"System Name\".";
constexpr const char* kAddSystemQuestion = "This project does not contain any systems, would you "
                                           "like to add a system to the active project?";
constexpr const char* kRemoveQuestion = "Remove System?";

// The categories of the tree by application type 0, 1, 2.
constexpr const char* kCategoryTitles[] = {"Fan Systems", "Pump Systems", "Cooling Tower Systems"};

// Tab enumerators double as indexes into the view's visibleTabs array.
std::size_t IndexOf(Tab tab) {
    return static_cast<std::size_t>(tab);
}

} // namespace

SystemsOverviewModel::SystemsOverviewModel(ProgramContext& context, EstimationWindowModel& window)
    : m_context(context), m_window(window) {
    ProjectDocument& document = context.document();
    connect(&window, &EstimationWindowModel::shown, this, &SystemsOverviewModel::windowShown);
    // The counter and the list follow every change of the project's systems.
    for (auto signal : {&ProjectDocument::systemCountChanged, &ProjectDocument::systemChanged,
                        &ProjectDocument::currentSystemChanged})
        connect(&document, signal, this, &SystemsOverviewModel::refresh);
    // Reordering and a change of project type also rebuild the list; a single-system project lists
    // nothing.
    connect(&document, &ProjectDocument::systemOrderChanged, this, &SystemsOverviewModel::refresh);
    connect(&document, &ProjectDocument::projectTypeChanged, this, &SystemsOverviewModel::refresh);
    // Fills the view once at construction, before any signal has arrived.
    refresh();
}

// True while the system editor shows the update bar, that is, while an existing system is being
// edited.
bool SystemsOverviewModel::EDIT_SYSTEM() const {
    return m_window.screen().buttonBar == ButtonBar::UpdateSystem;
}

// An out-of-range type gives an empty title, which the callers below use as the test for an
// invalid category.
QString SystemsOverviewModel::categoryTitle(int applicationType) {
    if (applicationType < 0 || applicationType >= static_cast<int>(std::size(kCategoryTitles)))
        return {};
    return QString::fromLatin1(kCategoryTitles[applicationType]);
}

void SystemsOverviewModel::setView(const View& view) {
    if (view == m_view)
        return;
    m_view = view;
    emit changed();
}

// The counter and cboDefinedSystems, from the document.
void SystemsOverviewModel::refresh() {
    const ProjectDocument& document = m_context.document();
    // Starts from the current view so the tabs and other fields survive; only the counter and the
    // list are replaced.
    View view = m_view;
    view.counterText = PlainResultText(document.SystemCount());
    view.definedSystems.clear();
    // -1 means no entry is shown; a single-system project keeps -1 and an empty list.
    view.definedSystemShown = -1;
    if (document.isMultiSystem()) {
        // Follows the document's order and skips numbers without a record; definedSystemShown is a
        // list position, not a system number. For order 3, 1, 2 with system 1 current, it becomes
        // 1.
        for (int system : document.systemOrder()) {
            const TQlxEnergySystem* record = document.system(system);
            if (record == nullptr)
                continue;
            if (system == document.currentSystem())
                view.definedSystemShown = static_cast<int>(view.definedSystems.size());
            view.definedSystems.push_back(
                {QString::fromStdString(SystemTitle(record->Application_Description(), system)),
                 system});
        }
        // When the current system is not listed, for example 0 after a category was selected, the
        // first entry is shown.
        if (view.definedSystemShown < 0 && !view.definedSystems.empty())
            view.definedSystemShown = 0;
    }
    setView(view);
}

// --- The systems tree ----------------------------------------------------------------------

void SystemsOverviewModel::windowShown() {
    // A fresh showing of the window never counts as coming from Step 4.
    m_fromStep4 = false;
    const ProjectDocument& document = m_context.document();
    if (!document.isMultiSystem())
        return;
    // The system whose number equals the count is selected when any exist; otherwise a category
    // node of type -1, whose empty title leaves only the navigation tab.
    if (document.SystemCount() > 0)
        selectSystem(document.SystemCount());
    else
        selectNode({Node::Kind::Category, -1, 0});
}

void SystemsOverviewModel::selectSystem(int system) {
    // An unknown number is ignored; the node takes the record's own application type.
    const TQlxEnergySystem* record = m_context.document().system(system);
    if (record == nullptr)
        return;
    selectNode({Node::Kind::System, record->Application_Type(), system});
    emit systemSelectionRequested(system);
}

void SystemsOverviewModel::selectNode(const Node& node) {
    ProjectDocument& document = m_context.document();
    // Read before the tabs are reset, so the duty-cycle tab stays active when another system is
    // picked.
    const bool dutyCycleWasActive = m_view.activeTab == Tab::DutyCycleData;
    // Cleared first and set again only for a valid system node, so a category or project node
    // leaves no current system.
    document.setCurrentSystem(0);
    View view = m_view;
    view.visibleTabs = {};
    view.activeTab = Tab::Navigation;
    if (node.kind == Node::Kind::System && document.system(node.system) != nullptr &&
        node.system <= document.SystemCount()) {
        document.setCurrentSystem(node.system);
        view.activeTab = dutyCycleWasActive ? Tab::DutyCycleData : Tab::MainSystemData;
        view.visibleTabs[IndexOf(Tab::MainSystemData)] = true;
        view.visibleTabs[IndexOf(Tab::DutyCycleData)] = true;
    } else if (node.kind == Node::Kind::Category && document.SystemCount() > 0 &&
               !categoryTitle(node.applicationType).isEmpty()) {
        view.activeTab = Tab::ApplTypeAggr;
    }
    // Whichever tab ends up active is made visible, navigation included.
    view.visibleTabs[IndexOf(view.activeTab)] = true;
    setView(view);

    // Runs after setView, so the view already carries the new tab when the aggregates arrive.
    if (view.activeTab == Tab::ApplTypeAggr)
        UpdateSystemsAggregates(node.applicationType);
    // The editor's application type follows the node unless only navigation is shown; for a system
    // node it is the record's type.
    if (node.kind != Node::Kind::Project && view.activeTab != Tab::Navigation)
        m_context.editor().systemEditor().Set_Application_Type(node.applicationType);
    if (document.currentSystem() > 0)
        UpdateMainSystemData(document.currentSystem());
    // Refreshed last because the current system may have changed, which moves the shown list
    // entry.
    refresh();
}

void SystemsOverviewModel::UpdateMainSystemData(int system) {
    const TQlxEnergySystem* record = m_context.document().system(system);
    if (record == nullptr)
        return;
    View view = m_view;
    // Flow control is hidden for cooling towers; days and weeks are hidden when hours are yearly.
    view.flowControlVisible = record->Application_Type() != ApplicationTypeCoolingTower;
    view.daysAndWeeksVisible = record->HoursSelect() != HoursSelectYearly;
    setView(view);
    m_window.calculateSystem(system, 0);
}

void SystemsOverviewModel::UpdateSystemsAggregates(int applicationType) {
    const QString caption = categoryTitle(applicationType);
    if (caption.isEmpty())
        return;
    View view = m_view;
    view.aggregateCaption = caption;
    setView(view);
    m_context.results().ShowAggregates(applicationType);
}

void SystemsOverviewModel::chooseTab(Tab tab) {
    // A hidden tab cannot be chosen; the call is ignored.
    if (!m_view.visibleTabs[IndexOf(tab)])
        return;
    View view = m_view;
    view.activeTab = tab;
    setView(view);
}

void SystemsOverviewModel::editNode(const Node& node) {
    if (node.kind != Node::Kind::System || m_context.document().system(node.system) == nullptr)
        return;
    // A single-system project has no tree, so editing goes straight to Step 3.
    if (!m_context.document().isMultiSystem()) {
        m_window.changePage(EstimationStep::Step3);
        return;
    }
    selectNode(node);
    // Editing from the tree always returns to the Step 3 overview.
    openForUpdate(node.system, false);
}

void SystemsOverviewModel::chooseDefinedSystem(int system) {
    // Choosing the already current system does nothing, so its tabs stay as they are.
    if (system != m_context.document().currentSystem())
        selectSystem(system);
}

// --- The checks -----------------------------------------------------------------------------

bool SystemsOverviewModel::systemsExist(bool askToAdd) {
    const ProjectDocument& document = m_context.document();
    // A single-system project, or one with systems, passes without a message.
    if (!document.isMultiSystem() || document.SystemCount() > 0)
        return true;
    QlxMessageService& messages = m_context.messages();
    if (!askToAdd) {
        messages.Show(TQlxMessageKind::Information, kNoSystemsMessage);
        return false;
    }
    // Only Yes adds a system; the result is false either way, so the calling command stops there.
    if (messages.Show(TQlxMessageKind::Confirmation, kAddSystemQuestion,
                      TQlxMessageButtons::YesNoAbort) == TQlxMessageAnswer::Yes)
        addSystem();
    return false;
}

bool SystemsOverviewModel::systemSelected() {
    if (m_context.document().currentSystem() > 0)
        return true;
    m_context.messages().Show(TQlxMessageKind::Information, kSelectSystemMessage);
    return false;
}

int SystemsOverviewModel::selectedApplicationType() const {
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
    // A silent check brings the duty-cycle markings in line with the edits before the editor
    // opens.
    editor.dutyCycle().Check(false);
    m_window.showSystemEditor(ButtonBar::AddSystem);
}

void SystemsOverviewModel::editSystem(bool fromStep4) {
    if (!m_context.document().isMultiSystem()) {
        m_window.changePage(EstimationStep::Step3);
        return;
    }
    // An empty project offers to add a system, and the edit is abandoned whatever the answer.
    if (!systemsExist(true) || !systemSelected())
        return;
    openForUpdate(m_context.document().currentSystem(), fromStep4);
}

void SystemsOverviewModel::openForUpdate(int system, bool fromStep4) {
    EditorModel& editor = m_context.editor();
    // The record transfer comes before Set_Fields; calculateSystem follows the same order.
    editor.Transfer_Record_To_System(system);
    editor.Set_Fields(TInitializeEditMode::iemPrmToEdit);
    m_fromStep4 = fromStep4;
    m_window.showSystemEditor(ButtonBar::UpdateSystem);
}

void SystemsOverviewModel::confirmEditor() {
    EditorModel& editor = m_context.editor();
    const ButtonBar bar = m_window.screen().buttonBar;
    // Outside the add and update bars the call is ignored.
    if (bar != ButtonBar::AddSystem && bar != ButtonBar::UpdateSystem)
        return;
    // A failing check, with its message shown, keeps the editor open and stores nothing.
    if (!editor.dutyCycle().Check(true))
        return;
    ProjectDocument& document = m_context.document();
    if (bar == ButtonBar::AddSystem) {
        const int added = editor.addSystem();
        if (added == 0)
            return; // the project is full; the editor keeps what it shows
        // The new system is selected and calculated before the Step 3 overview appears.
        selectSystem(added);
        m_window.calculateSystem(added, 1);
        m_window.showStep3Overview();
        return;
    }
    const int system = document.currentSystem();
    editor.Update_Record_System(system);
    // The system may have moved to another category: its node is selected again.
    selectSystem(system);
    returnToOverview();
}

void SystemsOverviewModel::leaveEditor() {
    const ButtonBar bar = m_window.screen().buttonBar;
    if (bar != ButtonBar::AddSystem && bar != ButtonBar::UpdateSystem)
        return;
    // Leaving restores the default duty cycle of the editor's application type, discarding its
    // edits.
    m_context.editor().dutyCycle().restoreDefaults(selectedApplicationType());
    returnToOverview();
}

void SystemsOverviewModel::returnToOverview() {
    // The flag is cleared, so a later return goes to Step 3.
    if (m_fromStep4) {
        m_fromStep4 = false;
        m_window.showStep4Overview();
    } else {
        m_window.showStep3Overview();
    }
}

void SystemsOverviewModel::removeSystem() {
    ProjectDocument& document = m_context.document();
    // Without systems only the information message appears, with no offer to add one.
    if (!systemsExist(false) || !systemSelected())
        return;
    if (m_context.messages().Show(TQlxMessageKind::Confirmation, kRemoveQuestion,
                                  TQlxMessageButtons::YesNo) != TQlxMessageAnswer::Yes)
        return;
    if (!document.removeSystem(document.currentSystem()))
        return;
    // Clamped to the new count: if system 3 of 3 was current and 2 remain, system 2 is selected; 0
    // means none remain.
    const int current = std::min(document.currentSystem(), document.SystemCount());
    if (current > 0) {
        selectSystem(current);
        m_window.calculateSystem(current, 1);
        return;
    }
    // With no systems left the tree falls back to navigation and the results are reset.
    selectNode({Node::Kind::Category, -1, 0});
    m_context.results().Reset();
}

void SystemsOverviewModel::calculateSystem(bool fromStep4) {
    // Only a Step 4 request checks for systems, offering to add one; both paths need a selected
    // system.
    if ((fromStep4 && !systemsExist(true)) || !systemSelected())
        return;
    const int system = m_context.document().currentSystem();
    EditorModel& editor = m_context.editor();
    editor.Transfer_Record_To_System(system);
    editor.Set_Fields(TInitializeEditMode::iemPrmToEdit);
    m_window.calculateSystem(system, 0);
    m_fromStep4 = fromStep4;
    m_window.showSystemCalculation();
}

void SystemsOverviewModel::showProjectGraph() {
    // The graph opens only when systems exist; otherwise the no-systems message appears.
    if (systemsExist(false))
        m_window.showProjectGraph();
}
