/*
 * Asks in a modal question box, over the stored parent, whether to recover unsaved work, and maps
 * the button that was clicked to an answer.
 */
#include "shell_window/QtRecoveryPrompt.h"

#include <QMessageBox>
#include <QPushButton>

RecoveryPrompt::Answer QtRecoveryPrompt::askRecovery(const RecoveryCopy& copy) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Recover Unsaved Work"),
                    RecoveryQuestion(copy), QMessageBox::NoButton, m_parent);
    QPushButton* recover = box.addButton(QStringLiteral("Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() == recover)
        return Answer::Recover;
    // If neither button was clicked, for example because the box was closed, the answer is Later.
    return box.clickedButton() == discard ? Answer::Discard : Answer::Later;
}
