/*
 * Puts a keypad and a read-only display around a CalculatorModel. Every button click and every
 * mapped key press becomes one model press, and the model's change handler repaints the display,
 * so the window keeps no arithmetic or state beyond the model. Buttons never take the focus, so
 * all typing reaches keyPressEvent. It looks each key up in a table and passes unknown keys on to
 * QDialog.
 */
#include "shell_window/CalculatorWindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Key = CalculatorModel::Key;

// Where a button sits in the grid. Rows are counted below the display, which takes grid row 0.
struct ButtonInfo {
    const char* caption;
    const char* name;
    Key key;
    int row;
    int column;
    int columnSpan;
    const char* accessibleName;
};

// Rows 0 to 5 by columns 0 to 3, with Equals spanning the whole bottom row; the constructor adds 1
// to each row.
constexpr ButtonInfo kButtons[] = {
    {"C", "ClearButton", Key::Clear, 0, 0, 1, "Clear"},
    {"CE", "ClearEntryButton", Key::ClearEntry, 0, 1, 1, "Clear entry"},
    {"\u2190", "BackspaceButton", Key::Backspace, 0, 2, 1, "Backspace"},
    {"/", "DivideButton", Key::Divide, 0, 3, 1, "Divide"},
    {"7", "Digit7", Key::Digit7, 1, 0, 1, "7"},
    {"8", "Digit8", Key::Digit8, 1, 1, 1, "8"},
    {"9", "Digit9", Key::Digit9, 1, 2, 1, "9"},
    {"*", "MultiplyButton", Key::Multiply, 1, 3, 1, "Multiply"},
    {"4", "Digit4", Key::Digit4, 2, 0, 1, "4"},
    {"5", "Digit5", Key::Digit5, 2, 1, 1, "5"},
    {"6", "Digit6", Key::Digit6, 2, 2, 1, "6"},
    {"-", "SubtractButton", Key::Subtract, 2, 3, 1, "Subtract"},
    {"1", "Digit1", Key::Digit1, 3, 0, 1, "1"},
    {"2", "Digit2", Key::Digit2, 3, 1, 1, "2"},
    {"3", "Digit3", Key::Digit3, 3, 2, 1, "3"},
    {"+", "AddButton", Key::Add, 3, 3, 1, "Add"},
    {"\u00b1", "ChangeSignButton", Key::ChangeSign, 4, 0, 1, "Change sign"},
    {"0", "Digit0", Key::Digit0, 4, 1, 1, "0"},
    {".", "PointButton", Key::Point, 4, 2, 1, "Decimal point"},
    {"%", "PercentButton", Key::Percent, 4, 3, 1, "Percent"},
    {"=", "EqualsButton", Key::Equals, 5, 0, 4, "Equals"},
};

struct KeyboardKey {
    int qtKey;
    Key key;
};

// Several keys may map to one model key: both "." and "," give a point, and "=", Return and Enter
// all give Equals. The linear search takes the first match.
constexpr KeyboardKey kKeyboard[] = {
    {Qt::Key_0, Key::Digit0},          {Qt::Key_1, Key::Digit1},
    {Qt::Key_2, Key::Digit2},          {Qt::Key_3, Key::Digit3},
    {Qt::Key_4, Key::Digit4},          {Qt::Key_5, Key::Digit5},
    {Qt::Key_6, Key::Digit6},          {Qt::Key_7, Key::Digit7},
    {Qt::Key_8, Key::Digit8},          {Qt::Key_9, Key::Digit9},
    {Qt::Key_Period, Key::Point},      {Qt::Key_Comma, Key::Point},
    {Qt::Key_Plus, Key::Add},          {Qt::Key_Minus, Key::Subtract},
    {Qt::Key_Asterisk, Key::Multiply}, {Qt::Key_Slash, Key::Divide},
    {Qt::Key_Percent, Key::Percent},   {Qt::Key_F9, Key::ChangeSign},
    {Qt::Key_Equal, Key::Equals},      {Qt::Key_Return, Key::Equals},
    {Qt::Key_Enter, Key::Equals},      {Qt::Key_Escape, Key::Clear},
    {Qt::Key_Delete, Key::ClearEntry}, {Qt::Key_Backspace, Key::Backspace},
};

} // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CalculatorForm"));
    setWindowTitle(QStringLiteral("Calculator"));

    m_display = new QLineEdit;
    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setAccessibleName(QStringLiteral("Result"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    m_display->setFocusPolicy(Qt::NoFocus);
    QFont large = m_display->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    m_display->setFont(large);
    // The display is wide enough for a sign, a zero, a point and fifteen digits, plus 16 pixels of
    // margin.
    m_display->setMinimumWidth(
        m_display->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000000000")) + 16);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_display, 0, 0, 1, 4);
    for (const ButtonInfo& info : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(info.caption));
        button->setObjectName(QString::fromUtf8(info.name));
        button->setAccessibleName(QString::fromUtf8(info.accessibleName));
        // The keys go to the window, never to a button that has the focus.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        // Buttons are a quarter taller than their hint, so 24 pixels become 30.
        button->setMinimumHeight(button->sizeHint().height() * 5 / 4);
        const Key key = info.key;
        connect(button, &QPushButton::clicked, this, [this, key] { m_model.press(key); });
        grid->addWidget(button, info.row + 1, info.column, 1, info.columnSpan);
    }
    // A fixed size constraint keeps the calculator at its layout's size; it cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The handler is set before the direct call, so every later press repaints, while the call
    // fills the display with the model's starting text.
    m_model.setChangedHandler([this] { showModel(); });
    showModel();
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    // Mapped keys are consumed here. Escape becomes Clear and never reaches QDialog, which would
    // otherwise reject and close the window; Enter likewise never triggers a dialog button.
    for (const KeyboardKey& entry : kKeyboard) {
        if (event->key() == entry.qtKey) {
            m_model.press(entry.key);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void CalculatorWindow::showModel() {
    m_display->setText(m_model.display());
}
