#pragma once

// The question at start-up for each recovery copy left by a program that did
// not end normally.

#include "shell_model/RecoveryCopy.h"

#include <functional>
#include <vector>

class RecoveryPrompt {
public:
    enum class Answer { Recover, Discard, Later };
    virtual ~RecoveryPrompt() = default;
    virtual Answer askRecovery(const RecoveryCopy& copy) = 0;
};

// "Unsaved changes to the project "plant.QORBEProj" from <date and time>
// were kept when the program ended unexpectedly."
QString RecoveryQuestion(const RecoveryCopy& copy);

// Asks about each copy, oldest first. "Recover" opens the copy through
// `open`; once it is open the program's own copy keeps the work and the old
// copy is removed. "Discard" removes it; "Later" keeps it for the next start.
void OfferRecoveryCopies(const std::vector<RecoveryCopy>& copies, RecoveryPrompt& prompt,
                         const std::function<bool(const RecoveryCopy&)>& open);
