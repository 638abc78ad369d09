#pragma once

// The edits of a project as a stack of named commands that can be undone and
// redone: every change of a project's content is one command, so the Edit
// menu can offer "Undo Add System", and a project is unmodified exactly while
// the stack stands where it stood at the last open or save (its clean state).
// Qt's own undo stack lives in Qt Gui; the models link Qt Core only.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// One change of a project's content, named for the Edit menu ("Add System").
class ProjectCommand {
public:
    explicit ProjectCommand(QString text) : m_text(std::move(text)) {}
    virtual ~ProjectCommand() = default;
    ProjectCommand(const ProjectCommand&) = delete;
    ProjectCommand& operator=(const ProjectCommand&) = delete;

    const QString& text() const { return m_text; }
    virtual void redo() = 0;
    virtual void undo() = 0;

    // Commands of one id other than -1 that follow each other may merge, so
    // that typing a name is one command and not one a key.
    virtual int id() const { return -1; }
    // Takes `next` (of the same id, already done) into this command.
    virtual void mergeWith(const ProjectCommand& next) { (void)next; }
    // True when the command changes nothing (a merged edit typed back).
    virtual bool isObsolete() const { return false; }

private:
    QString m_text;
};

// A command that puts a whole state in place: the state before it and after
// it are copies, `apply` installs one of them. Commands of one id merge by
// keeping the first one's before and the last one's after, so that text typed
// back to what it was leaves no command.
template <typename State> class StateCommand final : public ProjectCommand {
public:
    using Apply = std::function<void(const State&)>;
    StateCommand(QString text, int id, State before, State after, Apply apply)
        : ProjectCommand(std::move(text)), m_id(id), m_before(std::move(before)),
          m_after(std::move(after)), m_apply(std::move(apply)) {}

    void redo() override { m_apply(m_after); }
    void undo() override { m_apply(m_before); }
    int id() const override { return m_id; }
    void mergeWith(const ProjectCommand& next) override {
        m_after = static_cast<const StateCommand&>(next).m_after;
    }
    bool isObsolete() const override { return m_before == m_after; }

private:
    int m_id;
    State m_before;
    State m_after;
    Apply m_apply;
};

class ProjectUndoStack final : public QObject {
    Q_OBJECT
public:
    // Does the command and keeps it for undo, dropping the commands that were
    // undone before; merges it into the last command where both have the same
    // id, unless the last command is where the project was saved.
    void push(std::unique_ptr<ProjectCommand> command);

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < count(); }
    // The texts of the commands undo and redo would run; empty without one.
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

    int count() const { return static_cast<int>(m_commands.size()); }
    // The number of commands done.
    int index() const { return m_index; }
    bool isClean() const { return m_index == m_cleanIndex; }
    // The project was saved at the current state.
    void setClean();
    // Forgets every command (a project opened, created or closed); clean.
    void clear();

signals:
    // A command was done, merged into the last one, undone or redone: the
    // project's content changed (also when the index stays, as typing does).
    void contentChanged();
    void indexChanged(int index);
    void cleanChanged(bool clean);
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void undoTextChanged(const QString& text);
    void redoTextChanged(const QString& text);

private:
    struct State {
        int index;
        bool clean, canUndo, canRedo;
        QString undoText, redoText;
    };
    State state() const;
    // Announces what differs from `before`.
    void announce(const State& before);

    std::vector<std::unique_ptr<ProjectCommand>> m_commands;
    int m_index = 0;
    // -1 when the saved state was dropped from the stack and cannot come back.
    int m_cleanIndex = 0;
};
