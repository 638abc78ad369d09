#include "update/UpdateStatus.h"

namespace {

struct StatusLabel {
    UpdateStatusCode code;
    const char* label;
};

constexpr StatusLabel kStatusLabels[] = {
    {UpdateStatusCode::AccessError, "Access Error #"},
    {UpdateStatusCode::UpdateNotFound, "Update Not Found Error #"},
    {UpdateStatusCode::SpawningError, "Spawning Error #"},
    {UpdateStatusCode::IncorrectSource, "Incorrect Source Error #"},
    {UpdateStatusCode::SignatureError, "Signature Error #"},
    {UpdateStatusCode::FileReplaceError, "File Replace Error #"},
    {UpdateStatusCode::OtherError, "Automatic Update Error Code: #"},
};

} // namespace

QString UpdateStatusMessage(UpdateStatusCode code) {
    for (const StatusLabel& entry : kStatusLabels)
        if (entry.code == code)
            return QString::fromLatin1(entry.label) + QString::number(static_cast<int>(code));
    return UpdateStatusMessage(UpdateStatusCode::OtherError);
}

QString UpdateAbortedText(UpdateStatusCode code, const QString& detail) {
    QString text = QStringLiteral("Update aborted : ") + UpdateStatusMessage(code) +
                   QStringLiteral("\n\nPlease check your connection or retry at a later time.");
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    return text;
}
