/*
 * Builds a push button from Latin-1 caption, object name and hint, with the caption minus its
 * mnemonic ampersand as accessible name, never auto-default.
 */
#include "EstimationButton.h"

#include <QPushButton>

QPushButton* CreateEstimationButton(const EstimationButtonText& text) {
    auto* button = new QPushButton(QString::fromLatin1(text.caption));
    button->setObjectName(QString::fromLatin1(text.objectName));
    button->setToolTip(QString::fromLatin1(text.hint));
    button->setAccessibleName(button->text().remove(u'&'));
    button->setAutoDefault(false);
    return button;
}
