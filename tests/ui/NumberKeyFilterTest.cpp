/*
 * Checks the key filter that NumberKeyFilter::install puts on a line edit, here with a length of
 * 6. Typed characters other than digits, the minus sign and the program's current separators are
 * dropped, editing and navigation keys pass, and typing stops at the length while text the program
 * sets is kept whole.
 */
#include "ui/NumberKeyFilter.h"

#include "TestApplication.h"
#include "engine/QlxShared.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NumberKeyFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberSeparators(".", ",");
        NumberKeyFilter::install(&edit, 6);
    }
    // The separators are program-wide and the first test switches them, so they are set back for
    // the tests that follow.
    void TearDown() override { SetNumberSeparators(".", ","); }

    QApplication& application = TestApplication<QApplication>(); // before any widget
    QLineEdit edit;
};

TEST_F(NumberKeyFilterTest, TakesDigitsTheMinusSignAndTheProgramSeparatorsOnly) {
    // The letter, the space, "e" and "+" are dropped, while "," and "." (both separators) and "-"
    // are kept, giving "12,-3.".
    QTest::keyClicks(&edit, "1a2 ,-3.e+");
    EXPECT_EQ(edit.text(), "12,-3.");

    edit.clear();
    // Switched after install and still honoured, since the filter looks at the separators on each
    // key: ";" is dropped and "," kept.
    SetNumberSeparators(",", ".");
    QTest::keyClicks(&edit, "7;5,2");
    EXPECT_EQ(edit.text(), "75,2");

    // Digits of other scripts are no number the program reads.
    edit.clear();
    QTest::keyClicks(&edit, "4");
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromUtf8("\u0663"),
                        Qt::NoModifier);
    EXPECT_EQ(edit.text(), "4");
}

TEST_F(NumberKeyFilterTest, AMinusSignIsKeptWhereverItIsTyped) {
    // What the text means is for the edit's range check to decide.
    for (const char* typed : {"-7", "-0.9", "--1", "-", "7-"}) {
        edit.clear();
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.text(), QString::fromLatin1(typed));
    }
}

TEST_F(NumberKeyFilterTest, EditingAndNavigationKeysKeepWorking) {
    QTest::keyClicks(&edit, "1234");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClicks(&edit, "9");
    // Traced: "1234", then Backspace gives "123", Home and Delete give "23", End and Left put the
    // cursor before "3", and "9" goes in there.
    EXPECT_EQ(edit.text(), "293");

    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "293");
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(edit.text(), "5");
}

TEST_F(NumberKeyFilterTest, StopsTypingAtTheLengthButNotTheProgramsTexts) {
    QTest::keyClicks(&edit, "12345678");
    EXPECT_EQ(edit.text(), "123456");
    // A selected character is replaced, so there is room for one.
    edit.setSelection(0, 1);
    QTest::keyClicks(&edit, "9");
    EXPECT_EQ(edit.text(), "923456");

    // setText does not go through the key filter, so neither the length nor the characters are
    // checked.
    edit.setText("1,234,567.00");
    EXPECT_EQ(edit.text(), "1,234,567.00");
}

} // namespace
