#include "CliMessageService.h"

#include <iostream>

TQlxMessageAnswer CliMessageService::Show(TQlxMessageKind, const std::string& text,
                                          TQlxMessageButtons buttons) {
    std::cerr << text << '\n';
    return CautiousAnswer(buttons);
}
