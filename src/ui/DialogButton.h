#pragma once

// The push button every dialog of the program makes: named for tests and
// tools, read out by its caption, pressed by Enter or Space when focused,
// and never the dialog's default button unless made so.

#include <QString>

class QPushButton;

// `caption` may carry a mnemonic ("&OK"); `hint` becomes the tool tip.
QPushButton* CreateDialogButton(const QString& caption, const QString& objectName,
                                const QString& hint = {});
