#pragma once

// The message service of the helper programs the tests start: messages go to
// standard error, and nobody answers questions (the cautious answer).

#include "engine/QlxMessages.h"

#include <cstdio>

class StandardErrorMessageService final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind, const std::string& text,
                           TQlxMessageButtons buttons) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        return CautiousAnswer(buttons);
    }
    void Beep() override {}
};
