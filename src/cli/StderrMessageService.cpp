/*
 * Writes each message to standard error as one line, prefixed with the tool name and a word for
 * the message kind. Every message, including a question, gets the cautious answer for its buttons,
 * since nobody can reply.
 */
#include "cli/StderrMessageService.h"

#include <iostream>

namespace {

const char* WordOf(TQlxMessageKind kind) {
    switch (kind) {
    case TQlxMessageKind::Error:
        return "error";
    case TQlxMessageKind::Warning:
        return "warning";
    case TQlxMessageKind::Information:
        return "note";
    case TQlxMessageKind::Confirmation:
        return "question";
    }
    return "message";
}

} // namespace

TQlxMessageAnswer StderrMessageService::Show(TQlxMessageKind kind, const std::string& text,
                                             TQlxMessageButtons buttons) {
    std::cerr << "solvane-cli: " << WordOf(kind) << ": " << text << '\n';
    return CautiousAnswer(buttons);
}
