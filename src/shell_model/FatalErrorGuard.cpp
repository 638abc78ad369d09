/*
 * Turns an unexpected exception into a recovery copy, an error box and the end of the program, in
 * that order. DeliverGuarded wraps a call so that any exception it throws takes that path.
 */
#include "shell_model/FatalErrorGuard.h"

#include "engine/QlxMessages.h"

#include <exception>

FatalErrorGuard::FatalErrorGuard(QlxMessageService& messages, std::function<void()> keepUnsavedWork,
                                 std::function<void()> endProgram)
    : m_messages(messages), m_keepUnsavedWork(std::move(keepUnsavedWork)),
      m_endProgram(std::move(endProgram)) {}

void FatalErrorGuard::fail(const QString& message) {
    // The copy first: the message box could be the last thing that works.
    try {
        m_keepUnsavedWork();
    } catch (...) {
    }
    m_messages.Show(TQlxMessageKind::Error, (QStringLiteral("EXCEPTION ERROR : ") + message +
                                             QStringLiteral(" Program Aborted !"))
                                                .toStdString());
    m_endProgram();
}

bool DeliverGuarded(const std::function<bool()>& deliver, FatalErrorGuard& guard) {
    try {
        return deliver();
    } catch (const std::exception& error) {
        guard.fail(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        guard.fail(QStringLiteral("Unknown error."));
    }
    // Reached only after fail(); if endProgram returns, the caller sees false.
    return false;
}
