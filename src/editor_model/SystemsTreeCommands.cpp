/*
 * Carries out the systems-tree commands by pairing a change of the ProjectDocument with a
 * selection in the SystemsTreeModel. Each command first runs its checks and confirmation through
 * the message service. It then changes the document, directly or through the EditorModel. Only
 * after that change does it choose the node to select. Drops from the tree reach the document only
 * through dropOn, which the constructor wires to the tree's systemDropped signal.
 */
#include "editor_model/SystemsTreeCommands.h"

#include "editor_model/EditorModel.h"
#include "editor_model/SystemsTreeModel.h"
#include "engine/QlxEnergySystemAnalysis.h"
#include "engine/QlxMessages.h"
#include "project/ProjectDocument.h"

#include <algorithm>

namespace {

constexpr const char* kNoSystemsDefined = "No systems have been defined.";
constexpr const char* kSelectSystem = "Please select a system by clicking on the \"System Name\".";
constexpr const char* kAddSystemQuestion =
    "This project does not contain any systems, would you like to add a system to the "
    "active project?";

} // namespace

SystemsTreeCommands::SystemsTreeCommands(ProjectDocument& document, EditorModel& editor,
                                         QlxMessageService& messages, SystemsTreeModel& tree,
                                         QObject* parent)
    : QObject(parent), m_document(document), m_editor(editor), m_messages(messages), m_tree(tree) {
    // Every drop the tree accepts becomes a reorder here; the tree itself never changes its rows
    // on a drop.
    connect(&tree, &SystemsTreeModel::systemDropped, this, &SystemsTreeCommands::dropOn);
}

int SystemsTreeCommands::addSystem() {
    const int index = m_editor.addSystem(); // refused with its message at 250
    // The new system became the document's current one, which the selection
    // follows; a type without a category has no node, and the project is selected.
    if (index > 0 && m_tree.selection().systemIndex != index)
        m_tree.selectProject();
    // 0 when the editor refused the addition; the selection is then left as it was.
    return index;
}

bool SystemsTreeCommands::removeSelectedSystem() {
    if (!checkSystemsExist(CheckForm::Tell) || !checkSystemSelected(CheckForm::Tell))
        return false;
    // Read before the removal: afterwards the same index may name the next system, since later
    // systems move down one place.
    const int removed = m_tree.selection().systemIndex;
    // Names the system, so that the user knows which one goes: "Remove System "Fan 2"?"
    const std::string title =
        SystemTitle(m_document.system(removed)->Application_Description(), removed);
    if (m_messages.Show(TQlxMessageKind::Confirmation, "Remove System \"" + title + "\"?",
                        TQlxMessageButtons::YesNo) != TQlxMessageAnswer::Yes)
        return false;
    // Where its node is now: the node that comes to that place is selected.
    const QModelIndex node = m_tree.systemNode(removed);
    // The category's row under the project and the system's row in it, read now because the node
    // goes away with the removal.
    const int category = node.parent().row();
    const int row = node.row();
    // A refused removal leaves the selection untouched.
    if (!m_document.removeSystem(removed))
        return false;
    // selectAt clamps the row: removing the last of three systems at row 2 selects the one now at
    // row 1, and an emptied category selects the category itself.
    m_tree.selectAt(category, row);
    return true;
}

bool SystemsTreeCommands::storeSystem(int systemIndex) {
    const bool changed = m_editor.updateSystemFromEditor(systemIndex);
    // Looked up after storing, because a changed application type may have moved the node to
    // another category or left it without one; then the project is selected.
    if (!m_tree.selectSystem(systemIndex))
        m_tree.selectProject();
    return changed;
}

bool SystemsTreeCommands::dropOn(int dragged, int target) {
    if (!m_tree.canDropOn(dragged, target))
        return false;
    std::vector<int> order = m_document.systemOrder();
    const auto draggedAt = std::find(order.begin(), order.end(), dragged);
    const bool downwards = draggedAt < std::find(order.begin(), order.end(), target);
    order.erase(draggedAt);
    // Searched again because erase invalidated the iterators. Example: order [1,2,3,4], dragging 1
    // onto 3 is downwards, giving [2,3,4] and then [2,3,1,4]; dragging 4 onto 2 is upwards, giving
    // [1,4,2,3].
    auto targetAt = std::find(order.begin(), order.end(), target);
    order.insert(downwards ? targetAt + 1 : targetAt, dragged);
    m_document.reorderSystems(order);
    m_tree.selectSystem(dragged);
    return true;
}

bool SystemsTreeCommands::checkSystemsExist(CheckForm form) {
    // A single-system project passes even when SystemCount is zero.
    if (!m_document.isMultiSystem() || m_document.SystemCount() > 0)
        return true;
    // Silent shows nothing; under Ask only Yes announces addSystemRequested, while No and Abort
    // both just fail.
    if (form == CheckForm::Tell)
        m_messages.Show(TQlxMessageKind::Information, kNoSystemsDefined);
    else if (form == CheckForm::Ask &&
             m_messages.Show(TQlxMessageKind::Confirmation, kAddSystemQuestion,
                             TQlxMessageButtons::YesNoAbort) == TQlxMessageAnswer::Yes)
        emit addSystemRequested();
    // False even after a Yes: the addition is left to whoever receives addSystemRequested.
    return false;
}

bool SystemsTreeCommands::checkSystemSelected(CheckForm form) {
    const SystemsTreeModel::Selection& selection = m_tree.selection();
    // A system selection with index 0 counts as none; Ask shows the same message as Tell here.
    if (selection.kind == SystemsTreeModel::Selection::Kind::System && selection.systemIndex > 0)
        return true;
    if (form != CheckForm::Silent)
        m_messages.Show(TQlxMessageKind::Information, kSelectSystem);
    return false;
}
