/*
 * Creates the two actions, connects each trigger to the stack's undo or redo, and refreshes their
 * captions and enabled states whenever the stack announces a change in its texts or in what it can
 * do.
 */
#include "project_actions/ProjectUndoActions.h"

#include "project/ProjectUndoStack.h"

#include <QAction>

namespace {

// "Undo" alone, or followed by the command's text. No mnemonic: the
// estimation window's buttons have taken most letters.
QString Caption(const char* verb, const QString& command) {
    QString caption = QString::fromLatin1(verb);
    // An empty command text leaves plain "Undo" or "Redo".
    if (!command.isEmpty())
        caption += u' ' + command;
    return caption;
}

QAction* CreateAction(const char* name, QKeySequence::StandardKey key, QObject* parent) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    return action;
}

} // namespace

ProjectUndoActions::ProjectUndoActions(ProjectUndoStack& stack, QObject* parent)
    : QObject(parent), m_stack(stack) {
    // The actions are created with `parent` rather than this, so `parent` owns them.
    m_undo = CreateAction("EditUndo", QKeySequence::Undo, parent);
    m_redo = CreateAction("EditRedo", QKeySequence::Redo, parent);
    connect(m_undo, &QAction::triggered, &m_stack, &ProjectUndoStack::undo);
    connect(m_redo, &QAction::triggered, &m_stack, &ProjectUndoStack::redo);
    for (auto signal : {&ProjectUndoStack::undoTextChanged, &ProjectUndoStack::redoTextChanged})
        connect(&m_stack, signal, this, &ProjectUndoActions::showStack);
    for (auto signal : {&ProjectUndoStack::canUndoChanged, &ProjectUndoStack::canRedoChanged})
        connect(&m_stack, signal, this, &ProjectUndoActions::showStack);
    // The signals fire only on changes, so the first state is shown here.
    showStack();
}

void ProjectUndoActions::showStack() {
    m_undo->setText(Caption("Undo", m_stack.undoText()));
    m_redo->setText(Caption("Redo", m_stack.redoText()));
    m_undo->setEnabled(m_stack.canUndo());
    m_redo->setEnabled(m_stack.canRedo());
}
