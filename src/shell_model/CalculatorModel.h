#pragma once

// A small four-function calculator for the figures an engineer needs on the
// side (a motor's power from a nameplate, a rate from a bill): digits, the
// decimal point, + - * /, percent, change of sign, equals, clear, clear entry
// and backspace. Operations are worked from left to right, as on a pocket
// calculator; "=" again repeats the last operation.

#include <QString>
#include <functional>

class CalculatorModel {
public:
    enum class Key {
        Digit0,
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Digit6,
        Digit7,
        Digit8,
        Digit9,
        Point,
        Add,
        Subtract,
        Multiply,
        Divide,
        Percent,
        ChangeSign,
        Equals,
        Clear,
        ClearEntry,
        Backspace,
    };

    void press(Key key);
    // The entry being typed or the last result, with the program's decimal
    // separator; "Error" after a division by zero, until the next key.
    QString display() const;

    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    struct State {
        QString entry = QStringLiteral("0"); // always with "." as the decimal point
        double accumulator = 0;
        Key pending = Key::Equals; // Equals: no operation waits for its operand
        Key repeatOperation = Key::Equals;
        double repeatOperand = 0;
        bool startNewEntry = true;
        bool error = false;
    };

    void typeDigit(int digit);
    void typePoint();
    void applyOperator(Key operation);
    void equals();
    void percent();
    void showValue(double value);
    double entryValue() const { return m_state.entry.toDouble(); }

    State m_state;
    std::function<void()> m_changed;
};
