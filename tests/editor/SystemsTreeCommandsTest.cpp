/*
 * Tests SystemsTreeCommands through a fixture that builds projects from lists of system names and
 * exposes the tree, the commands, the message log and the document. Each test runs a command, then
 * checks what it returns, the message texts logged, the tree's selection, its rows as drawn by
 * shape(), and what undo restores. Confirmations are answered ahead of time with setNextAnswer. A
 * refused command is expected to leave the document, the undo stack and the selection as they
 * were.
 */
#include "editor_model/SystemsTreeCommands.h"

#include "QStringPrinter.h"
#include "SystemsTreeFixture.h"

#include <QSignalSpy>

// The commands of the systems tree: each with its checks, messages and
// selection, the rows the tree shows after it, and its undo.

namespace {

using Kind = SystemsTreeModel::Selection::Kind;
using SystemsTreeCommandsTest = SystemsTreeFixture;

TEST_F(SystemsTreeCommandsTest, The251stSystemIsRefusedAndNothingChanges) {
    startProject({});
    // Fills every slot with a fan, so all systems end up under category 0.
    for (int i = 0; i < SystemSlotCount; ++i)
        addSystem("f", Fan);
    tree().selectSystem(7);
    const int stackedBefore = document().undoStack().count();
    // A refused add returns 0, logs one message and pushes nothing onto the undo stack.
    EXPECT_EQ(commands().addSystem(), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Maximum number of systems reached."});
    EXPECT_EQ(document().SystemCount(), SystemSlotCount);
    EXPECT_EQ(document().undoStack().count(), stackedBefore);
    EXPECT_EQ(tree().selection().systemIndex, 7);
    EXPECT_EQ(tree().rowCount(tree().categoryNode(0)), SystemSlotCount);
}

TEST_F(SystemsTreeCommandsTest, AddingSelectsTheNewSystem) {
    startProject({"f1"});
    QSignalSpy selections(&tree(), &SystemsTreeModel::selectionChanged);
    const int index = commands().addSystem(); // the editor's values: a fan
    EXPECT_EQ(index, 2);
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::System, Fan, 2}));
    EXPECT_EQ(document().currentSystem(), 2);
    // Adding emits selectionChanged exactly once.
    EXPECT_EQ(selections.count(), 1);

    // Undone, the system above it is selected.
    document().undoStack().undo();
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::System, Fan, 1}));
    EXPECT_EQ(document().currentSystem(), 1);
    // A tree made anew starts on the document's current system.
    SystemsTreeModel another(document());
    EXPECT_EQ(another.selection().systemIndex, 1);
}

TEST_F(SystemsTreeCommandsTest, RemovingSystem2Of3RenumbersAndKeepsEveryNodeRight) {
    startProject({"fA", "pB", "fC"});
    ASSERT_TRUE(tree().selectSystem(2));
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    EXPECT_TRUE(commands().removeSelectedSystem());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Remove System \"pB\"?"});
    // Numbers stay compact: fC moves from 3 to 2, and slot 3 is reset, so its description reads
    // empty.
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("Fan Systems [1:fA, 2:fC]"),
                                    QStringLiteral("Pump Systems []")}));
    EXPECT_EQ(document().system(3)->Application_Description(), ""); // back to the defaults
    // The emptied category is selected, where the removed node was.
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::Category, Pump, 0}));

    // Undone, the pump is back at its place with its node.
    document().undoStack().undo();
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("Fan Systems [1:fA, 3:fC]"),
                                    QStringLiteral("Pump Systems [2:pB]")}));
}

TEST_F(SystemsTreeCommandsTest, RemovingSelectsTheNodeThatTakesItsPlace) {
    startProject({"f1", "f2", "f3"});
    tree().selectSystem(2);
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    ASSERT_TRUE(commands().removeSelectedSystem());
    EXPECT_EQ(tree().selection().systemIndex, 2);
    // f3 is renumbered into slot 2, so the selection stays on index 2 but now names f3.
    EXPECT_EQ(tree().systemNode(2).data().toString(), "f3");

    // The last node: the one above it.
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    // System 2 is now the last one, so removing it selects system 1.
    ASSERT_TRUE(commands().removeSelectedSystem());
    EXPECT_EQ(tree().selection().systemIndex, 1);
}

TEST_F(SystemsTreeCommandsTest, RemovingNeedsSystemsASelectionAndAYes) {
    startProject({});
    EXPECT_FALSE(commands().removeSelectedSystem());
    startProject({"f1", "f2"});
    tree().select(tree().categoryNode(0));
    EXPECT_FALSE(commands().removeSelectedSystem());
    tree().selectSystem(1);
    messages().setNextAnswer(TQlxMessageAnswer::No);
    EXPECT_FALSE(commands().removeSelectedSystem());
    // The three refusals log one message each, in the order they were tried.
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                  "No systems have been defined.",
                                  "Please select a system by clicking on the \"System Name\".",
                                  "Remove System \"f1\"?"}));
    EXPECT_EQ(document().SystemCount(), 2);
    EXPECT_FALSE(document().isModified());
}

TEST_F(SystemsTreeCommandsTest, RemovingTheLastSystemShowsNoSystemsDefined) {
    startProject({"p1"});
    tree().selectSystem(1);
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    ASSERT_TRUE(commands().removeSelectedSystem());
    // With no systems left, the tree shows one "No Systems Defined" category, the selection goes
    // to the project and the current system is -1.
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("No Systems Defined []")}));
    EXPECT_EQ(tree().selection().kind, Kind::Project);
    EXPECT_EQ(document().currentSystem(), -1);
    tree().select(tree().categoryNode(0));
    EXPECT_EQ(tree().selection().kind, Kind::NoSystems);
}

TEST_F(SystemsTreeCommandsTest, StoringANewTypeMovesTheNodeToItsCategory) {
    startProject({"f1", "f2"});
    // The system is loaded and its values copied into the edit fields before the type changes, so
    // the store writes the loaded system with its new type.
    context().editor().loadSystemIntoEditor(1);
    context().editor().transferFields(FieldTransfer::ParameterToEdit);
    context().editor().chooseApplicationType(Pump);
    EXPECT_TRUE(commands().storeSystem(1));
    // The node moves to the pump category and keeps its number 1.
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("Fan Systems [2:f2]"),
                                    QStringLiteral("Pump Systems [1:f1]")}));
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::System, Pump, 1}));
    document().undoStack().undo();
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [1:f1, 2:f2]"));
}

TEST_F(SystemsTreeCommandsTest, DroppingMovesWithinACategoryOnly) {
    startProject({"f1", "p2", "f3", "f4"});
    // A system dropped on one of another category, or on itself, is refused and nothing is
    // modified.
    EXPECT_FALSE(commands().dropOn(2, 1)); // a pump among the fans
    EXPECT_FALSE(commands().dropOn(1, 1));
    EXPECT_FALSE(document().isModified());

    // Downwards it goes behind the target, upwards in front of it.
    EXPECT_TRUE(commands().dropOn(1, 4));
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [3:f3, 4:f4, 1:f1]"));
    EXPECT_TRUE(commands().dropOn(4, 3));
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [4:f4, 3:f3, 1:f1]"));
    EXPECT_EQ(tree().selection().systemIndex, 4);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Reorder Systems"));

    // Undone twice: the order as opened, unmodified.
    document().undoStack().undo();
    document().undoStack().undo();
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [1:f1, 3:f3, 4:f4]"));
    EXPECT_FALSE(document().isModified());
}

TEST_F(SystemsTreeCommandsTest, ChecksTellOrAsk) {
    startProject({});
    QSignalSpy addRequests(&commands(), &SystemsTreeCommands::addSystemRequested);
    // Silent checks log nothing. An Ask answered Abort or Yes both return false, but only Yes
    // emits addSystemRequested.
    EXPECT_FALSE(commands().checkSystemsExist(SystemsTreeCommands::CheckForm::Silent));
    messages().setNextAnswer(TQlxMessageAnswer::Abort);
    EXPECT_FALSE(commands().checkSystemsExist(SystemsTreeCommands::CheckForm::Ask));
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    EXPECT_FALSE(commands().checkSystemsExist(SystemsTreeCommands::CheckForm::Ask));
    EXPECT_EQ(addRequests.count(), 1);
    ASSERT_EQ(messages().messages().size(), 2u);
    EXPECT_EQ(messages().messages()[0].buttons, TQlxMessageButtons::YesNoAbort);
    EXPECT_FALSE(commands().checkSystemSelected(SystemsTreeCommands::CheckForm::Silent));
    // The message count stays at 2, so the silent selection check added nothing.
    EXPECT_EQ(messages().messages().size(), 2u);

    // A single-system project always has its system.
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    EXPECT_TRUE(commands().checkSystemsExist(SystemsTreeCommands::CheckForm::Tell));
}

} // namespace
