#pragma once

// Why an update check or an update stopped: the status codes the update
// reports, each with the label of its message.

#include <QString>

enum class UpdateStatusCode {
    AccessError = 1,       // the server could not be reached or refused the request
    UpdateNotFound = 2,    // the server has no such description or file
    SpawningError = 9,     // the updated program cannot be started
    IncorrectSource = 10,  // an address that is not allowed, or a description that is not one
    SignatureError = 11,   // a downloaded file does not match its size and SHA-256
    FileReplaceError = 19, // the installed files could not be replaced
    OtherError = 255,
};

// "Update Not Found Error #2", "Automatic Update Error Code: #255", ...
QString UpdateStatusMessage(UpdateStatusCode code);

// The error the user sees when an update stops: "Update aborted : " with the
// message, the advice, and what went wrong when that is known.
QString UpdateAbortedText(UpdateStatusCode code, const QString& detail);
