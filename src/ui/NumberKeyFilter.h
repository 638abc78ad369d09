#pragma once

#include <QObject>

class QLineEdit;

// Lets a number edit take from the keyboard only what a number needs: the
// digits 0 to 9, the minus sign and the program's decimal and digit-group
// separators.
// Backspace, Delete, the cursor keys, Tab, Return and the shortcuts (copy,
// paste, undo, select all, the dialog's mnemonics) keep working.
class NumberKeyFilter final : public QObject {
    Q_OBJECT
public:
    // Filters the keys of `edit` for as long as it lives. Typing stops at
    // `maxTypedLength` characters (0: no limit). QLineEdit::setMaxLength is no
    // substitute: it also cuts the texts the program writes into the edit,
    // which carry digit grouping and decimals and may well be longer.
    static void install(QLineEdit* edit, int maxTypedLength = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberKeyFilter(QLineEdit* edit, int maxTypedLength);

    QLineEdit* m_edit;
    int m_maxTypedLength;
};
