#pragma once

// Every message the program shows to its user goes through one service, so
// that the texts are testable and a test can answer a question without a
// person: the desktop program shows message boxes, the command-line tool
// prints to standard error, tests record what was said and give set answers.

#include <string>

enum class TQlxMessageKind { Error, Warning, Information, Confirmation };

enum class TQlxMessageButtons { Ok, YesNo, YesNoCancel, OkCancel, YesCancel, YesNoAbort };

enum class TQlxMessageAnswer { Ok, Yes, No, Cancel, Abort };

class QlxMessageService {
public:
    virtual ~QlxMessageService() = default;

    // Shows `text` and returns the button the user chose.
    virtual TQlxMessageAnswer Show(TQlxMessageKind kind, const std::string& text,
                                   TQlxMessageButtons buttons = TQlxMessageButtons::Ok) = 0;

    // The standard beep that accompanies a corrected input.
    virtual void Beep() = 0;

    // Why the message that follows is shown, where that message keeps to a
    // fixed text ("File Error."): which file and what went wrong. The
    // command-line tool prints it; a message box keeps to its own text.
    virtual void Explain(const std::string& reason) { static_cast<void>(reason); }
};

// The answer when nobody chooses a button (a box closed with Escape, or no
// person to ask): the one that changes nothing, Cancel or Abort, or No where
// there is neither.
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
    case TQlxMessageButtons::YesNoAbort:
        return TQlxMessageAnswer::Abort;
    }
    return TQlxMessageAnswer::Cancel;
}

// Whether `answer` is one of the buttons of `buttons`.
constexpr bool IsAnswerOf(TQlxMessageButtons buttons, TQlxMessageAnswer answer) {
    using enum TQlxMessageAnswer;
    switch (buttons) {
    case TQlxMessageButtons::Ok:
        return answer == Ok;
    case TQlxMessageButtons::YesNo:
        return answer == Yes || answer == No;
    case TQlxMessageButtons::YesNoCancel:
        return answer == Yes || answer == No || answer == Cancel;
    case TQlxMessageButtons::OkCancel:
        return answer == Ok || answer == Cancel;
    case TQlxMessageButtons::YesCancel:
        return answer == Yes || answer == Cancel;
    case TQlxMessageButtons::YesNoAbort:
        return answer == Yes || answer == No || answer == Abort;
    }
    return false;
}
