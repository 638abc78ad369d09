/*
 * Checks the three filters of ProjectTextValidator on a line edit. ProjectName drops brackets,
 * equal signs and control characters and turns each line break into one space, LineBreaks only
 * turns line breaks and tabs into spaces, and Digits keeps the digits alone. The parameterized
 * cases paste text, and one test types with the cursor moved.
 */
#include "ui/ProjectTextValidator.h"

#include "TestApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct FilterCase {
    ProjectTextValidator::Filter filter;
    QString pasted;
    QString expected;
};

class ProjectTextValidatorTest : public ::testing::TestWithParam<FilterCase> {
protected:
    // The application object has to exist before the test body makes its QLineEdit.
    void SetUp() override { TestApplication<QApplication>(); }
};

TEST_P(ProjectTextValidatorTest, PastedTextLosesOnlyWhatAFileLineCannotHold) {
    const FilterCase& c = GetParam();
    QLineEdit edit;
    ProjectTextValidator::install(&edit, c.filter);
    edit.show();
    QApplication::clipboard()->setText(c.pasted);
    edit.paste();
    EXPECT_EQ(edit.text(), c.expected);
}

using Filter = ProjectTextValidator::Filter;
INSTANTIATE_TEST_SUITE_P(
    Filters, ProjectTextValidatorTest,
    ::testing::Values(
        FilterCase{Filter::ProjectName, "[SYSTEM ITEM START]", "SYSTEM ITEM START"},
        FilterCase{Filter::ProjectName, "Main St.\r\n[POWER]\r\nKW", "Main St. POWER KW"},
        FilterCase{Filter::ProjectName,
                   QString("A") + QChar::LineSeparator +
                       "=B\x01"
                       "C",
                   "A BC"},
        FilterCase{Filter::ProjectName, "Müller & Söhne, 5 % off", "Müller & Söhne, 5 % off"},
        FilterCase{Filter::LineBreaks, "555=1234\n[ext]\tx", "555=1234 [ext] x"},
        FilterCase{Filter::Digits, "97201-1234\n", "972011234"},
        FilterCase{Filter::Digits, "Zip: 0 42", "042"}));

TEST(ProjectTextValidatorTyping, TypedBracketsAndEqualSignsAreDiscardedWhereTheCursorIs) {
    TestApplication<QApplication>();
    QLineEdit edit;
    ProjectTextValidator::install(&edit, ProjectTextValidator::Filter::ProjectName);
    edit.show();
    QTest::keyClicks(&edit, "Pump [2]");
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "=A");
    // Traced: "Pump [2]" loses its brackets, and at Home the "=" is dropped and "A" goes in, so
    // the cursor stands after it at 1.
    EXPECT_EQ(edit.text(), "APump 2");
    EXPECT_EQ(edit.cursorPosition(), 1);
}

} // namespace
