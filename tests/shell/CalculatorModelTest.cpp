/*
 * Feeds each test's key string through KeyOf into a fresh CalculatorModel and compares display()
 * with what a pocket calculator shows. The cases cover left-to-right evaluation, repeated equals,
 * percent, sign change, backspace, the two clear keys, errors and the digit limit. The decimal
 * separator comes from SetNumberSeparators, which is global, so a test that changes it sets it
 * back.
 */
#include "shell_model/CalculatorModel.h"

#include "engine/QlxShared.h"

#include <gtest/gtest.h>
#include <string>

// The calculator driven by key sequences, as the keyboard types them.

namespace {

using Key = CalculatorModel::Key;

// Digits map by value, so '7' becomes Key 7; this relies on the first ten Keys being the digits 0
// to 9 in order.
Key KeyOf(char c) {
    switch (c) {
    case '.':
        return Key::Point;
    case '+':
        return Key::Add;
    case '-':
        return Key::Subtract;
    case '*':
        return Key::Multiply;
    case '/':
        return Key::Divide;
    case '%':
        return Key::Percent;
    case '~':
        return Key::ChangeSign;
    case '=':
        return Key::Equals;
    case 'C':
        return Key::Clear;
    case 'E':
        return Key::ClearEntry;
    case '<':
        return Key::Backspace;
    default:
        return static_cast<Key>(c - '0');
    }
}

// A new calculator per sequence, so no case inherits a pending operation or error from another.
QString Type(const std::string& keys) {
    CalculatorModel calculator;
    for (const char c : keys)
        calculator.press(KeyOf(c));
    return calculator.display();
}

TEST(CalculatorModelTest, KeySequencesGiveWhatAPocketCalculatorShows) {
    // "." as decimal separator and "," as grouping, so the expected displays below use a point.
    SetNumberSeparators(".", ",");
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"", "0"},
        {"007", "7"},
        {"1.5.2", "1.52"},
        {".5", "0.5"},
        {"2+3*4=", "20"}, // left to right
        {"2+3*", "5"},    // a pending operation is worked out by the next one
        {"10-4==", "2"},  // "=" again repeats "- 4"
        {"5+*3=", "15"},  // the second operator replaces the first
        {"200+10%", "20"},
        {"200+10%=", "220"},
        {"200*10%=", "20"},
        {"0.1+0.2=", "0.3"},
        {"12~", "-12"},
        {"12~~", "12"},
        {"0~", "0"},
        {"123<", "12"},
        {"1<<", "0"},
        {"2+3=<", "5"}, // a result is not edited
        {"9E", "0"},
        {"5+9E2=", "7"}, // clear entry keeps the pending operation
        {"5+9C", "0"},
        {"1/0=", "Error"},
        {"1/0=4", "4"},
        {"1/0=+", "0"},
        {"1234567890123456789", "123456789012345"},
        {"1/3=", "0.333333333333333"},
    };
    // "1234567890123456789" keeps only the first 15 digits, and 1/3 shows as "0." followed by 15
    // threes.
    for (const auto& c : cases)
        EXPECT_EQ(Type(c.keys), QString::fromUtf8(c.display)) << c.keys;
}

TEST(CalculatorModelTest, TheDisplayUsesTheProgramsDecimalSeparatorAndAnnouncesChanges) {
    SetNumberSeparators(",", ".");
    CalculatorModel calculator;
    int changes = 0;
    calculator.setChangedHandler([&] { ++changes; });
    for (const char c : std::string("1.25"))
        calculator.press(KeyOf(c));
    EXPECT_EQ(calculator.display(), QStringLiteral("1,25"));
    // One change notice per key press: four keys give four calls.
    EXPECT_EQ(changes, 4);
    // Restores the separators the other test assumes.
    SetNumberSeparators(".", ",");
}

} // namespace
