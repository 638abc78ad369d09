#pragma once

#include "engine/QlxMessages.h"

#include <string>

// The desktop program's messages: a modal message box with the icon of the
// message's kind and the asked buttons, over the active window; and the
// system beep. The reason given by Explain() is shown under the text of the
// next message, so that "File Error." says which file and what went wrong.
class QtMessageService final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind kind, const std::string& text,
                           TQlxMessageButtons buttons = TQlxMessageButtons::Ok) override;
    void Beep() override;
    void Explain(const std::string& reason) override { m_reason = reason; }

private:
    std::string m_reason; // for the next message only
};
