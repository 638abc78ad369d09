/*
 * Tests number formatting and parsing under changeable separators, text splitting, and small
 * conversion helpers. The separators are global state set through SetNumberSeparators, so the
 * fixture resets them both before and after each test; without that, a test that swaps them would
 * change the expected texts of every test after it. Plain formatting and parsing ignore the
 * locale, which keeps file text stable.
 */
#include "engine/QlxShared.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Every test starts and ends with the program's default separators.
class QlxSharedTest : public ::testing::Test {
protected:
    void SetUp() override { SetNumberSeparators(".", ","); }
    void TearDown() override { SetNumberSeparators(".", ","); }
};

// width pads on the left and 0 means no padding; plain drops the group separator and always uses
// ".".
struct FormatCase {
    double value;
    int width;
    int decimals;
    bool plain;
    const char* expected;
};

// Rounding carries through groups: 999.996 with 2 decimals becomes "1,000.00". The binary error in
// 0.1 + 0.2 stays below ten decimals, so the text is "0.3000000000". 1e20 prints every digit in
// groups.
TEST_F(QlxSharedTest, FormatsNumbers) {
    const FormatCase cases[] = {
        {1234.5, 0, 2, true, "1234.50"},
        {1234.5, 0, 2, false, "1,234.50"},
        {0.1, 0, 3, false, "0.100"},
        {0.7683, 0, 4, true, "0.7683"},
        {91.2f, 0, 1, true, "91.2"}, // a Single widened to double keeps its text
        {3000, 0, 0, false, "3,000"},
        {1234567.891, 0, 2, false, "1,234,567.89"},
        {-1234.5, 0, 1, false, "-1,234.5"},
        {2.675, 0, 2, true, "2.68"}, // half away from zero on the decimal text
        {2.5, 0, 0, true, "3"},
        {-2.5, 0, 0, true, "-3"},
        {999.996, 0, 2, false, "1,000.00"},
        {0.006, 0, 2, true, "0.01"},
        {0.0004, 0, 2, true, "0.00"},
        {-0.0004, 0, 2, true, "0.00"}, // no minus on a value that rounds to zero
        {0.1 + 0.2, 0, 10, true, "0.3000000000"},
        {20, 10, 10, true, "20.0000000000"},
        {5, 6, 1, true, "   5.0"},
        {1e20, 0, 0, false, "100,000,000,000,000,000,000"},
        {std::numeric_limits<double>::infinity(), 0, 2, true, "INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals, c.plain), c.expected)
            << c.value << " with " << c.decimals << " decimals";
}

TEST_F(QlxSharedTest, FormatsIntegers) {
    EXPECT_EQ(FormatInteger(1234, 0, false), "1,234");
    EXPECT_EQ(FormatInteger(1234, 0, true), "1234");
    EXPECT_EQ(FormatInteger(-1234567, 0, false), "-1,234,567");
    EXPECT_EQ(FormatInteger(42, 5, true), "   42");
}

// The whole text must convert, apart from surrounding spaces and a leading plus. Plain mode
// accepts no group separator, so "0,12" fails, and "inf", "nan" and hex text are rejected.
TEST_F(QlxSharedTest, ParsesNumbers) {
    EXPECT_DOUBLE_EQ(ParseNumber("1,234.5", false, 0), 1234.5);
    EXPECT_DOUBLE_EQ(ParseNumber("abc", false, 7), 7);
    EXPECT_DOUBLE_EQ(ParseNumber("0.125", true, 0), 0.125);
    EXPECT_DOUBLE_EQ(ParseNumber(" -3.5 ", true, 0), -3.5);
    EXPECT_DOUBLE_EQ(ParseNumber("+3", true, 0), 3);
    // Incomplete conversions and non-numbers give the fallback.
    for (const char* bad : {"", " ", "0,12", "25 hp", "1x", ".", "-", "inf", "nan", "0x10", "++1"})
        EXPECT_DOUBLE_EQ(ParseNumber(bad, true, -9), -9) << bad;
    EXPECT_FLOAT_EQ(ParseSingle("0.1", true, 0), 0.1f);
    EXPECT_FLOAT_EQ(ParseSingle("1e300", true, 5), 5); // too large for a Single
}

// Arguments are text, fallback and plain. A plain "1,234" and the non-whole "4.5" fail.
// 99999999999 overflows an int but fits ParseInt64, and ParseWord accepts only 0 to 65535.
TEST_F(QlxSharedTest, ParsesIntegers) {
    EXPECT_EQ(ParseInteger("1,234", 0, false), 1234);
    EXPECT_EQ(ParseInteger("1,234", -1, true), -1);
    EXPECT_EQ(ParseInteger(" 42 ", 0, true), 42);
    EXPECT_EQ(ParseInteger("4.5", -1, true), -1);
    EXPECT_EQ(ParseInteger("99999999999", -1, true), -1);
    EXPECT_EQ(ParseInt64("99999999999", -1, true), 99999999999);
    EXPECT_EQ(ParseWord("65535", 0, true), 65535);
    EXPECT_EQ(ParseWord("65536", 7, true), 7);
    EXPECT_EQ(ParseWord("-1", 7, true), 7);
}

// Swapped separators change only non-plain text. When both separators are equal, they fall back to
// "." and ",". A multi-byte group separator such as a no-break space works for both formatting and
// parsing.
TEST_F(QlxSharedTest, UsesTheLocaleSeparatorsUnlessTheyAreEqual) {
    SetNumberSeparators(",", ".");
    EXPECT_EQ(FormatNumber(1234.5, 0, 2, false), "1.234,50");
    EXPECT_EQ(FormatNumber(1234.5, 0, 2, true), "1234.50"); // files never change
    EXPECT_DOUBLE_EQ(ParseNumber("1.234,5", false, 0), 1234.5);
    EXPECT_EQ(PlainNumberText("1.234,5"), "1234.5");

    SetNumberSeparators(".", ".");
    EXPECT_EQ(DecimalSeparator(), ".");
    EXPECT_EQ(ThousandSeparator(), ",");

    SetNumberSeparators(",", "\u00a0"); // a multi-byte group separator
    EXPECT_EQ(FormatNumber(1234567.5, 0, 1, false), "1\u00a0234\u00a0567,5");
    EXPECT_DOUBLE_EQ(ParseNumber("1\u00a0234,5", false, 0), 1234.5);
}

// Without SplitKeepRemainder, the piece after the last separator is dropped, so "a,b,c" gives only
// a and b. Text with no separator, or an empty separator, returns false.
TEST_F(QlxSharedTest, SplitsText) {
    TQlxStringArray parts;
    EXPECT_TRUE(SplitText(",", "a,b,c", 0, parts));
    EXPECT_EQ(parts, (TQlxStringArray{"a", "b"}));
    EXPECT_TRUE(SplitText(",", "a,,b", SplitKeepRemainder, parts));
    EXPECT_EQ(parts, (TQlxStringArray{"a", "", "b"}));
    EXPECT_TRUE(
        SplitText(",", " a ,, b\t", SplitKeepRemainder | SplitDropEmpty | SplitTrim, parts));
    EXPECT_EQ(parts, (TQlxStringArray{"a", "b"}));
    EXPECT_TRUE(SplitText("::", "x::y", SplitKeepRemainder, parts));
    EXPECT_EQ(parts, (TQlxStringArray{"x", "y"}));
    EXPECT_FALSE(SplitText(",", "abc", 0, parts));
    EXPECT_FALSE(SplitText("", "a,b", SplitKeepRemainder, parts));
}

// CutLeft counts characters, not bytes: cutting 2 from "étude" gives "ét", though é takes two
// UTF-8 bytes. WithoutExtension removes only the last dot's suffix of the final path part, so a
// dot in a folder name is kept.
TEST_F(QlxSharedTest, TextHelpers) {
    std::string s;
    AppendWithSeparator(s, "a", ", ");
    AppendWithSeparator(s, "b", ", ");
    EXPECT_EQ(s, "a, b");

    std::string text = "\u00e9tude", left;
    CutLeft(text, 2, left);
    EXPECT_EQ(left, "\u00e9t");
    EXPECT_EQ(text, "ude");
    CutLeft(text, 0, left);
    EXPECT_EQ(left, "");
    EXPECT_EQ(text, "ude");

    EXPECT_EQ(WithoutExtension("/home/a/plant.QORBEProj"), "/home/a/plant");
    EXPECT_EQ(WithoutExtension("/home/a.b/plant"), "/home/a.b/plant");
    EXPECT_EQ(WithoutExtension("archive.tar.gz"), "archive.tar");
}

// ByteSetContains gives false for 259, which is beyond the set's range. The limit caps the rounded
// value: rounding 13 up in steps of 5 gives 12 with a limit of 12, and rounding 1 down with a
// lower limit of 2 gives 2.
TEST_F(QlxSharedTest, SmallConversions) {
    EXPECT_EQ(BoolToWord(true), 1);
    EXPECT_TRUE(WordToBool(7));
    EXPECT_FALSE(WordToBool(0));

    TQlxByteSet set;
    set.set(3);
    EXPECT_TRUE(ByteSetContains(3, set));
    EXPECT_FALSE(ByteSetContains(4, set));
    EXPECT_FALSE(ByteSetContains(259, set));

    EXPECT_DOUBLE_EQ(RoundUpLimited(-7, 5, 12), 10);
    EXPECT_DOUBLE_EQ(RoundUpLimited(13, 5, 12), 12);
    EXPECT_DOUBLE_EQ(RoundDownLimited(13, 5, 2), 10);
    EXPECT_DOUBLE_EQ(RoundDownLimited(1, 5, 2), 2);

    int values[] = {1, 2, 3, 4};
    ReverseArray(std::span<int>(values));
    EXPECT_EQ(values[0], 4);
    EXPECT_EQ(values[3], 1);
}

} // namespace
