/*
 * Turns an estimation button entry's Latin-1 caption, object name and hint into a shared dialog
 * button.
 */
#include "editor_window/EstimationButton.h"

#include "ui/DialogButton.h"

QPushButton* CreateEstimationButton(const EstimationButtonText& text) {
    return CreateDialogButton(QString::fromLatin1(text.caption),
                              QString::fromLatin1(text.objectName), QString::fromLatin1(text.hint));
}
