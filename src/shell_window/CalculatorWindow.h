#pragma once

#include "shell_model/CalculatorModel.h"

#include <QDialog>

class QLineEdit;

// "Calculator": a small calculator that stays open beside the other windows.
// Every button has a key: digits, "." or ",", + - * /, "%", F9 for the sign,
// Enter or "=", Escape to clear, Delete to clear the entry, Backspace.
class CalculatorWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    CalculatorModel& model() { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showModel();

    CalculatorModel m_model;
    QLineEdit* m_display = nullptr;
};
