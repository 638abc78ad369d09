#pragma once

// What the user does to the systems of a multi-system project through the
// systems tree, with the checks and messages of each: add, remove, store,
// move (a system node dropped on another), and the "systems exist" and
// "system selected" checks. Every change of the project is one command on
// the document's undo stack; the tree (SystemsTreeModel) shows the result,
// and the commands leave its selection on the node the user works on next.

#include <QObject>

class EditorModel;
class ProjectDocument;
class QlxMessageService;
class SystemsTreeModel;

class SystemsTreeCommands final : public QObject {
    Q_OBJECT
public:
    // How a failed check speaks: not at all, with a message, or (systems
    // exist) with the question whether to add a system.
    enum class CheckForm { Silent, Tell, Ask };

    // Carries out the drops of `tree`: one SystemsTreeCommands per tree.
    SystemsTreeCommands(ProjectDocument& document, EditorModel& editor, QlxMessageService& messages,
                        SystemsTreeModel& tree, QObject* parent = nullptr);

    // "Add System": the editor's values as a new last system, which is then
    // selected. At 250 systems the message "Maximum number of systems
    // reached." and nothing else. The new index, or 0.
    int addSystem();
    // "Remove System": needs systems and a selected system (each with its
    // message), then asks "Remove System "<its title>"?"; on Yes removes it, the later
    // systems moving down one place, and selects the node that takes its
    // place. False when nothing was removed.
    bool removeSelectedSystem();
    // "Update System": the editor's values into system `systemIndex`; its
    // node follows (a new application type moves it to its category) and is
    // selected. False when nothing changed.
    bool storeSystem(int systemIndex);
    // Drops system `dragged` on system `target`: dragged downwards it goes
    // behind the target, upwards in front of it; one "Reorder Systems"
    // command. The dragged system stays selected. False when the tree
    // refuses the drop (another category, the same system).
    bool dropOn(int dragged, int target);

    // True when the project has systems (a single-system project always has).
    // Tell: "No systems have been defined."; Ask: the question whether to add
    // one (Yes, No, Abort), whose Yes announces addSystemRequested.
    bool checkSystemsExist(CheckForm form);
    // True when a system is selected; Tell: "Please select a system by
    // clicking on the "System Name"."
    bool checkSystemSelected(CheckForm form);

signals:
    // The user answered Yes to the question whether to add a system.
    void addSystemRequested();

private:
    ProjectDocument& m_document;
    EditorModel& m_editor;
    QlxMessageService& m_messages;
    SystemsTreeModel& m_tree;
};
