#include "ui/LimitedPlainTextEdit.h"

#include "TestApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

// The multi-line box with a length limit: typed, pasted and composed text
// stops at the limit, and a selection makes room for what replaces it.

namespace {

class LimitedPlainTextEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.show();
        box.setFocus();
    }

    QApplication& application = TestApplication<QApplication>(); // before any widget
    LimitedPlainTextEdit box{10};
};

TEST_F(LimitedPlainTextEditTest, TypingStopsAtTheLimitAndALineBreakCountsAsOne) {
    QTest::keyClicks(&box, QStringLiteral("abcd"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("efghijk"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("abcd\nefghi"));
    QTest::keyClick(&box, Qt::Key_Backspace); // editing keys still work when full
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("xy")); // the selection makes room
    EXPECT_EQ(box.toPlainText(), QStringLiteral("xy"));
}

TEST_F(LimitedPlainTextEditTest, PastedTextIsCutToTheRoomLeft) {
    QTest::keyClicks(&box, QStringLiteral("abc"));
    QApplication::clipboard()->setText(QStringLiteral("12\r\n345678"));
    box.paste();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("abc12\n3456"));
}

TEST_F(LimitedPlainTextEditTest, ComposedTextIsCutToTheRoomLeft) {
    QTest::keyClicks(&box, QStringLiteral("abcdefgh"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("xyz"));
    QApplication::sendEvent(&box, &composed);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("abcdefghxy"));
}

TEST_F(LimitedPlainTextEditTest, TextTheProgramSetsIsNotCut) {
    box.setPlainText(QStringLiteral("a longer text than ten"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("a longer text than ten"));
}

} // namespace
