/*
 * Builds the start-up recovery question and walks the copies in the order given, asking the prompt
 * about each and removing a copy once it is no longer needed.
 */
#include "shell_model/RecoveryPrompt.h"

#include <QLocale>

QString RecoveryQuestion(const RecoveryCopy& copy) {
    return QStringLiteral("Unsaved changes to the project \"%1\" from %2 were kept when the "
                          "program ended unexpectedly.\n\nRecover them, or discard them?")
        .arg(copy.title(), QLocale().toString(copy.savedAt, QLocale::ShortFormat));
}

void OfferRecoveryCopies(const std::vector<RecoveryCopy>& copies, RecoveryPrompt& prompt,
                         const std::function<bool(const RecoveryCopy&)>& open) {
    for (const RecoveryCopy& copy : copies) {
        switch (prompt.askRecovery(copy)) {
        case RecoveryPrompt::Answer::Recover:
            // A copy that fails to open stays on disk and is offered again at the next start.
            if (open(copy))
                RemoveRecoveryCopy(copy);
            break;
        case RecoveryPrompt::Answer::Discard:
            RemoveRecoveryCopy(copy);
            break;
        case RecoveryPrompt::Answer::Later:
            break;
        }
    }
}
