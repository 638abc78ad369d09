#pragma once

// A window shows its model's values in its widgets without the signals that
// report a change: a widget that follows the model does not edit it. The
// windows listen to textChanged and toggled, which also report what a
// screen reader or another assistive program changes, so every value set
// from the model goes through these.

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

inline void ShowModelText(QLineEdit* edit, const QString& text) {
    if (edit->text() == text)
        return; // the cursor stays where the user has it
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

// A radio button of an exclusive group unchecks its neighbour, whose own
// signal still goes out: the windows act only on the button that is checked.
inline void ShowModelChecked(QAbstractButton* button, bool checked) {
    const QSignalBlocker quiet(button);
    button->setChecked(checked);
}
