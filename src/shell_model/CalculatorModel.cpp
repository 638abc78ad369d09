/*
 * Works through pocket-calculator key presses using a text entry, an accumulator and a pending
 * operator, from left to right. press() hands each key to a helper, then calls the changed
 * handler. Every computed value goes through showValue, which turns a non-finite result into the
 * error state and otherwise writes the result back as the new entry. The entry always uses '.',
 * and display() converts it to the program's separator only for showing.
 */
#include "shell_model/CalculatorModel.h"

#include "engine/QlxShared.h"

#include <cmath>

namespace {

// Enough digits for any figure the program works with, and no float noise.
constexpr int kMaxDigits = 15;

double Apply(CalculatorModel::Key operation, double left, double right) {
    using Key = CalculatorModel::Key;
    switch (operation) {
    case Key::Add:
        return left + right;
    case Key::Subtract:
        return left - right;
    case Key::Multiply:
        return left * right;
    case Key::Divide:
        return left / right;
    // With no operation pending (Equals or any other key), the right operand passes through, so
    // the first operator simply takes the entry.
    default:
        return right;
    }
}

// Only digits count, so a sign or a decimal point does not use up the 15-digit limit.
int DigitCount(const QString& entry) {
    int digits = 0;
    for (const QChar c : entry)
        digits += c.isDigit() ? 1 : 0;
    return digits;
}

} // namespace

void CalculatorModel::press(Key key) {
    // After an error, any key but Clear Entry first resets everything and is then handled on the
    // fresh state; Clear Entry keeps the accumulator and the pending operator.
    if (m_state.error && key != Key::ClearEntry)
        m_state = State{};
    switch (key) {
    case Key::Point:
        typePoint();
        break;
    case Key::Add:
    case Key::Subtract:
    case Key::Multiply:
    case Key::Divide:
        applyOperator(key);
        break;
    case Key::Percent:
        percent();
        break;
    case Key::ChangeSign:
        // Zero gets no sign from this key.
        if (entryValue() != 0)
            m_state.entry = m_state.entry.startsWith(QLatin1Char('-'))
                                ? m_state.entry.mid(1)
                                : QStringLiteral("-") + m_state.entry;
        break;
    case Key::Equals:
        equals();
        break;
    case Key::Clear:
        m_state = State{};
        break;
    case Key::ClearEntry:
        m_state.error = false;
        m_state.entry = QStringLiteral("0");
        m_state.startNewEntry = true;
        break;
    case Key::Backspace:
        // Backspace edits only an entry being typed, never a result; removing the digit of "-5"
        // leaves "-", which falls back to "0".
        if (!m_state.startNewEntry) {
            m_state.entry.chop(1);
            if (m_state.entry.isEmpty() || m_state.entry == QStringLiteral("-"))
                m_state.entry = QStringLiteral("0");
        }
        break;
    default:
        // Digit0 to Digit9 come first in Key, so the offset from Digit0 is the digit's value.
        typeDigit(static_cast<int>(key) - static_cast<int>(Key::Digit0));
        break;
    }
    if (m_changed)
        m_changed();
}

QString CalculatorModel::display() const {
    if (m_state.error)
        return QStringLiteral("Error");
    QString text = m_state.entry;
    return text.replace(QLatin1Char('.'), QString::fromStdString(DecimalSeparator()));
}

void CalculatorModel::typeDigit(int digit) {
    const QString typed = QString::number(digit);
    // A fresh entry or a lone "0" is replaced, so no leading zeros build up; "-0" keeps its sign;
    // once 15 digits are typed, further digits are dropped.
    if (m_state.startNewEntry || m_state.entry == QStringLiteral("0")) {
        m_state.entry = typed;
        m_state.startNewEntry = false;
    } else if (m_state.entry == QStringLiteral("-0")) {
        m_state.entry = QStringLiteral("-") + typed;
    } else if (DigitCount(m_state.entry) < kMaxDigits) {
        m_state.entry += typed;
    }
}

void CalculatorModel::typePoint() {
    if (m_state.startNewEntry) {
        m_state.entry = QStringLiteral("0.");
        m_state.startNewEntry = false;
    } else if (!m_state.entry.contains(QLatin1Char('.'))) {
        m_state.entry += QLatin1Char('.');
    }
}

void CalculatorModel::applyOperator(Key operation) {
    // A second operator in a row replaces the first.
    if (!m_state.startNewEntry || m_state.pending == Key::Equals) {
        const double value = m_state.pending == Key::Equals
                                 ? entryValue()
                                 : Apply(m_state.pending, m_state.accumulator, entryValue());
        showValue(value);
        // The error reset left pending at Equals, so the failed operator is not recorded.
        if (m_state.error)
            return;
        m_state.accumulator = value;
    }
    m_state.pending = operation;
    m_state.startNewEntry = true;
}

void CalculatorModel::equals() {
    // The first = stores the operator and the entry as the repeat pair: 2 + 3 = shows 5 and keeps
    // "+3". A further = applies +3 to the shown 5, giving 8.
    if (m_state.pending != Key::Equals) {
        m_state.repeatOperation = m_state.pending;
        m_state.repeatOperand = entryValue();
        m_state.pending = Key::Equals;
        showValue(Apply(m_state.repeatOperation, m_state.accumulator, m_state.repeatOperand));
    } else if (m_state.repeatOperation != Key::Equals) {
        showValue(Apply(m_state.repeatOperation, entryValue(), m_state.repeatOperand));
    }
    m_state.accumulator = entryValue();
}

void CalculatorModel::percent() {
    // 200 + 10 % adds ten percent of 200; 200 * 10 % multiplies by 0.1.
    const bool ofAccumulator = m_state.pending == Key::Add || m_state.pending == Key::Subtract;
    // The pending operator is left alone, so 200 + 10 % shows 20, and a following = computes 200 +
    // 20 = 220.
    showValue(ofAccumulator ? m_state.accumulator * entryValue() / 100 : entryValue() / 100);
}

void CalculatorModel::showValue(double value) {
    // Infinity or NaN, as from a division by zero, resets the state and sets the error flag that
    // display() shows as "Error".
    if (!std::isfinite(value)) {
        m_state = State{};
        m_state.error = true;
        return;
    }
    // The comparison turns -0.0 into 0, so "-0" is never shown; 15 significant digits make 0.1 +
    // 0.2 show as 0.3.
    m_state.entry = QString::number(value == 0 ? 0.0 : value, 'g', kMaxDigits);
    m_state.startNewEntry = true;
}
