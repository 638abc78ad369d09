#pragma once

// "Undo" and "Redo" of the open project as two actions for a menu, a button
// and the usual shortcuts (QKeySequence::Undo and Redo): each names the
// command it would run ("Undo Add System") and is enabled only while there
// is one. A text edit with the focus keeps the shortcuts for its own text
// (Qt gives it the key first).

#include <QObject>

class ProjectUndoStack;
class QAction;

class ProjectUndoActions final : public QObject {
    Q_OBJECT
public:
    // The actions belong to `parent`; the shortcuts work in its window once
    // the actions are added to a widget of it.
    ProjectUndoActions(ProjectUndoStack& stack, QObject* parent);

    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }

private:
    void showStack();

    ProjectUndoStack& m_stack;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};
