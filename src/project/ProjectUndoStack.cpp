/*
 * Keeps the commands in m_commands, with m_index counting those done; the entries from m_index on
 * are undone commands waiting for redo. m_cleanIndex marks the saved position and is -1 once that
 * position has been cut away. Each changing method takes a State snapshot first, and announce
 * emits only the signals whose values differ. contentChanged follows push, undo and redo, but not
 * setClean or clear.
 */
#include "project/ProjectUndoStack.h"

void ProjectUndoStack::push(std::unique_ptr<ProjectCommand> command) {
    const State before = state();
    command->redo();
    // Drops the undone commands: with 5 commands and index 3, three remain.
    m_commands.resize(static_cast<std::size_t>(m_index));
    if (m_cleanIndex > m_index)
        m_cleanIndex = -1;
    ProjectCommand* last = m_index > 0 ? m_commands.back().get() : nullptr;
    // There is no merge while the current position is the saved one, because merging would change
    // what the saved command leads to.
    if (last != nullptr && last->id() != -1 && last->id() == command->id() &&
        m_index != m_cleanIndex) {
        last->mergeWith(*command);
        // A merged edit typed back to where it began removes the command, and the index falls by
        // one.
        if (last->isObsolete()) {
            m_commands.pop_back();
            --m_index;
        }
    } else {
        m_commands.push_back(std::move(command));
        ++m_index;
    }
    announce(before);
    emit contentChanged();
}

QString ProjectUndoStack::undoText() const {
    return canUndo() ? m_commands[static_cast<std::size_t>(m_index - 1)]->text() : QString();
}

QString ProjectUndoStack::redoText() const {
    return canRedo() ? m_commands[static_cast<std::size_t>(m_index)]->text() : QString();
}

void ProjectUndoStack::undo() {
    if (!canUndo())
        return;
    const State before = state();
    --m_index;
    m_commands[static_cast<std::size_t>(m_index)]->undo();
    announce(before);
    emit contentChanged();
}

void ProjectUndoStack::redo() {
    if (!canRedo())
        return;
    const State before = state();
    m_commands[static_cast<std::size_t>(m_index)]->redo();
    ++m_index;
    announce(before);
    emit contentChanged();
}

void ProjectUndoStack::setClean() {
    const State before = state();
    m_cleanIndex = m_index;
    announce(before);
}

void ProjectUndoStack::clear() {
    const State before = state();
    m_commands.clear();
    m_index = 0;
    m_cleanIndex = 0;
    announce(before);
}

ProjectUndoStack::State ProjectUndoStack::state() const {
    return {m_index, isClean(), canUndo(), canRedo(), undoText(), redoText()};
}

void ProjectUndoStack::announce(const State& before) {
    const State after = state();
    if (after.index != before.index)
        emit indexChanged(after.index);
    if (after.clean != before.clean)
        emit cleanChanged(after.clean);
    if (after.canUndo != before.canUndo)
        emit canUndoChanged(after.canUndo);
    if (after.canRedo != before.canRedo)
        emit canRedoChanged(after.canRedo);
    if (after.undoText != before.undoText)
        emit undoTextChanged(after.undoText);
    if (after.redoText != before.redoText)
        emit redoTextChanged(after.redoText);
}
