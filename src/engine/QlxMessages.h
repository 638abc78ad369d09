#pragma once

// Every message the program shows to its user goes through one service, so
// that the texts are testable and a test can answer a question without a
// person: the desktop program shows message boxes, the command-line tool
// prints to standard error, tests record what was said and give set answers.

#include <string>

enum class TQlxMessageKind { Error, Warning, Information, Confirmation };

enum class TQlxMessageButtons { Ok, YesNo, YesNoCancel, OkCancel, YesCancel };

enum class TQlxMessageAnswer { Ok, Yes, No, Cancel };

class QlxMessageService {
public:
    virtual ~QlxMessageService() = default;

    // Shows `text` and returns the button the user chose.
    virtual TQlxMessageAnswer Show(TQlxMessageKind kind, const std::string& text,
                                   TQlxMessageButtons buttons = TQlxMessageButtons::Ok) = 0;

    // The standard beep that accompanies a corrected input.
    virtual void Beep() = 0;
};

// The answer when nobody chooses a button (a box closed with Escape, or no
// person to ask): the one that changes nothing, Cancel, or No where there is
// no Cancel.
constexpr TQlxMessageAnswer CautiousAnswer(TQlxMessageButtons buttons) {
    switch (buttons) {
    case TQlxMessageButtons::Ok:
        return TQlxMessageAnswer::Ok;
    case TQlxMessageButtons::YesNo:
        return TQlxMessageAnswer::No;
    case TQlxMessageButtons::YesNoCancel:
    case TQlxMessageButtons::OkCancel:
    case TQlxMessageButtons::YesCancel:
        return TQlxMessageAnswer::Cancel;
    }
    return TQlxMessageAnswer::Cancel;
}
