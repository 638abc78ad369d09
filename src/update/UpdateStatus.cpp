/*
 * Turns an UpdateStatusCode into the text shown when an update stops. kStatusLabels pairs each
 * code with a label and a piece of advice. LabelOf finds a code's entry by a linear search, and
 * both public functions build on it.
 */
#include "update/UpdateStatus.h"

#include <iterator>

namespace {

struct StatusLabel {
    UpdateStatusCode code;
    const char* label;
    const char* advice; // what happened, and what the user can do about it
};

constexpr StatusLabel kStatusLabels[] = {
    {UpdateStatusCode::AccessError, "Access Error #",
     "Please check your connection or retry at a later time."},
    {UpdateStatusCode::UpdateNotFound, "Update Not Found Error #",
     "The update server does not offer this update. Retry at a later time; if it stays so, ask "
     "whoever set up the update server whether its address is still the right one."},
    {UpdateStatusCode::SpawningError, "Spawning Error #",
     "The update is installed, but the program could not be started again: start it yourself."},
    {UpdateStatusCode::IncorrectSource, "Incorrect Source Error #",
     "The update address is not one the program may use (an HTTPS address, or plain HTTP on this "
     "computer only), or its answer is no update description. Nothing was downloaded: ask "
     "whoever set up the update server to check its address."},
    {UpdateStatusCode::SignatureError, "Signature Error #",
     "A downloaded file does not match its size and checksum, so nothing was installed. Retry "
     "at a later time; if it happens again, tell whoever publishes the updates."},
    {UpdateStatusCode::FileReplaceError, "File Replace Error #",
     "The program's files could not be replaced; the program is as it was. Check that you may "
     "write to the folder it is installed in and that there is room on the disk."},
    {UpdateStatusCode::OtherError, "Automatic Update Error Code: #", "Retry at a later time."},
};

const StatusLabel& LabelOf(UpdateStatusCode code) {
    for (const StatusLabel& entry : kStatusLabels)
        if (entry.code == code)
            return entry;
    // A code with no entry gets the last one, OtherError, so that entry's label, advice and number
    // are used.
    return kStatusLabels[std::size(kStatusLabels) - 1];
}

} // namespace

QString UpdateStatusMessage(UpdateStatusCode code) {
    const StatusLabel& entry = LabelOf(code);
    // The number comes from the entry found, not from the argument, and it directly follows the
    // label's trailing "#", as in "Access Error #" followed by AccessError's value.
    return QString::fromLatin1(entry.label) + QString::number(static_cast<int>(entry.code));
}

// Joins the heading, the advice and, if given, the detail, each separated by a blank line.
QString UpdateAbortedText(UpdateStatusCode code, const QString& detail) {
    QString text = QStringLiteral("Update aborted : ") + UpdateStatusMessage(code) +
                   QStringLiteral("\n\n") + QString::fromUtf8(LabelOf(code).advice);
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    return text;
}
