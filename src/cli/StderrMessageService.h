#pragma once

#include "engine/QlxMessages.h"

// The command-line tool's messages: each goes to standard error as one line.
// Nobody can answer a question there, so a question gets its cautious answer.
class StderrMessageService final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind kind, const std::string& text,
                           TQlxMessageButtons buttons = TQlxMessageButtons::Ok) override;
    // The commands say themselves what they corrected; a beep says nothing here.
    void Beep() override {}
};
