#include "project/ProjectUndoStack.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// The undo stack on its own: commands done, undone and redone, typing merged
// into one command, the clean state of the last save, and its announcements.

namespace {

// Sets an int; commands of one id merge.
std::unique_ptr<ProjectCommand> SetValue(int& target, int value, int id = -1) {
    return std::make_unique<StateCommand<int>>(QStringLiteral("Set %1").arg(value), id, target,
                                               value, [&target](int v) { target = v; });
}

TEST(ProjectUndoStackTest, UndoAndRedoWalkTheCommands) {
    ProjectUndoStack stack;
    int value = 0;
    stack.push(SetValue(value, 1));
    stack.push(SetValue(value, 2));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Set 2"));
    stack.undo();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(stack.redoText(), QStringLiteral("Set 2"));
    stack.undo();
    stack.undo(); // nothing left
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(stack.canUndo());
    stack.redo();
    EXPECT_EQ(value, 1);
    // A new command drops what was undone.
    stack.push(SetValue(value, 5));
    EXPECT_FALSE(stack.canRedo());
    EXPECT_EQ(stack.count(), 2);
    stack.undo();
    EXPECT_EQ(value, 1);
}

TEST(ProjectUndoStackTest, TypingIsOneCommandAndTypingBackIsNone) {
    ProjectUndoStack stack;
    int value = 0;
    for (int typed : {1, 12, 123})
        stack.push(SetValue(value, typed, 7));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(value, 123);
    stack.undo();
    EXPECT_EQ(value, 0);
    stack.redo();
    stack.push(SetValue(value, 0, 7)); // typed back
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(stack.isClean());
    // Commands of other ids do not merge.
    stack.push(SetValue(value, 1, 7));
    stack.push(SetValue(value, 2, 8));
    EXPECT_EQ(stack.count(), 2);
}

TEST(ProjectUndoStackTest, TheCleanStateIsWhereTheProjectWasSaved) {
    ProjectUndoStack stack;
    QSignalSpy clean(&stack, &ProjectUndoStack::cleanChanged);
    int value = 0;
    stack.push(SetValue(value, 1, 7));
    stack.setClean();
    EXPECT_EQ(clean.count(), 2); // left and reached again
    // Typing after a save is a new command, so that undo returns to the saved text.
    stack.push(SetValue(value, 12, 7));
    EXPECT_EQ(stack.count(), 2);
    EXPECT_FALSE(stack.isClean());
    stack.undo();
    EXPECT_TRUE(stack.isClean());
    stack.undo();
    EXPECT_FALSE(stack.isClean());
    // A new command after undoing past the save: the saved state cannot come back.
    stack.push(SetValue(value, 3));
    stack.undo();
    EXPECT_FALSE(stack.isClean());
    stack.clear();
    EXPECT_TRUE(stack.isClean());
    EXPECT_EQ(stack.count(), 0);
}

TEST(ProjectUndoStackTest, EachChangeIsAnnouncedOnce) {
    ProjectUndoStack stack;
    QSignalSpy index(&stack, &ProjectUndoStack::indexChanged);
    QSignalSpy canUndo(&stack, &ProjectUndoStack::canUndoChanged);
    QSignalSpy canRedo(&stack, &ProjectUndoStack::canRedoChanged);
    QSignalSpy undoText(&stack, &ProjectUndoStack::undoTextChanged);
    QSignalSpy redoText(&stack, &ProjectUndoStack::redoTextChanged);
    int value = 0;
    stack.push(SetValue(value, 1));
    EXPECT_EQ(index.count(), 1);
    EXPECT_EQ(canUndo.count(), 1);
    EXPECT_EQ(undoText.count(), 1);
    stack.undo();
    EXPECT_EQ(index.count(), 2);
    EXPECT_EQ(canUndo.count(), 2);
    EXPECT_EQ(canRedo.count(), 1);
    EXPECT_EQ(redoText.takeLast().first().toString(), QStringLiteral("Set 1"));
    stack.undo(); // nothing to undo: nothing to announce
    EXPECT_EQ(index.count(), 2);
}

} // namespace
