#pragma once

// What happens when an error nobody expected reaches the event loop: the
// unsaved work is kept in a recovery copy, the user is told
// "EXCEPTION ERROR : <message> Program Aborted !", and the program ends at
// once, without a save prompt and without writing any setting.

#include <QString>
#include <functional>

class QlxMessageService;

class FatalErrorGuard {
public:
    FatalErrorGuard(QlxMessageService& messages, std::function<void()> keepUnsavedWork,
                    std::function<void()> endProgram);

    void fail(const QString& message);

private:
    QlxMessageService& m_messages;
    std::function<void()> m_keepUnsavedWork;
    std::function<void()> m_endProgram;
};

// Runs `deliver`; an exception that leaves it goes to the guard.
bool DeliverGuarded(const std::function<bool()>& deliver, FatalErrorGuard& guard);
