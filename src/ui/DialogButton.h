#pragma once

// The push button every dialog of the program makes: named for tests and
// tools, read out by its caption, and never the dialog's default button.

#include <QString>

class QPushButton;

// `caption` may carry a mnemonic ("&OK"); `hint` becomes the tool tip.
QPushButton* CreateDialogButton(const QString& caption, const QString& objectName,
                                const QString& hint = {});
