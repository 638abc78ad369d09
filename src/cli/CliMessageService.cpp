/*
 * Both calls write their text as one line to standard error; Show then returns the cautious answer
 * for the offered buttons.
 */
#include "cli/CliMessageService.h"

#include <iostream>

TQlxMessageAnswer CliMessageService::Show(TQlxMessageKind, const std::string& text,
                                          TQlxMessageButtons buttons) {
    std::cerr << text << '\n';
    return CautiousAnswer(buttons);
}

void CliMessageService::Explain(const std::string& reason) {
    std::cerr << reason << '\n';
}
