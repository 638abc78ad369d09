#pragma once

#include "engine/QlxMessages.h"

// The messages of the project commands: each goes to standard error as one
// line worded exactly as the program shows it, so that a script can compare
// the last line with the program's message. A question gets its cautious answer.
class CliMessageService final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind kind, const std::string& text,
                           TQlxMessageButtons buttons = TQlxMessageButtons::Ok) override;
    void Beep() override {}
    // One line before the message it explains, which stays the last line.
    void Explain(const std::string& reason) override;
};
