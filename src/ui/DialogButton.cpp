#include "ui/DialogButton.h"

#include "ui/EnterPressesButton.h"

#include <QPushButton>

QPushButton* CreateDialogButton(const QString& caption, const QString& objectName,
                                const QString& hint) {
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setAccessibleName(QString(caption).remove(u'&'));
    if (!hint.isEmpty())
        button->setToolTip(hint);
    // Return in an edit must not press a button of the dialog.
    button->setAutoDefault(false);
    PressOnEnter(button);
    return button;
}
