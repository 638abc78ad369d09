#pragma once

#include "engine/QlxMessages.h"

// The desktop program's messages: a modal message box with the icon of the
// message's kind and the asked buttons, over the active window; and the
// system beep.
class QtMessageService final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind kind, const std::string& text,
                           TQlxMessageButtons buttons = TQlxMessageButtons::Ok) override;
    void Beep() override;
};
