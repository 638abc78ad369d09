#pragma once

// The e-mail action: the report as a PDF in a private temporary folder, handed
// to the user's mail program as the attachment of a new message, which the
// user completes and sends. The desktop's own mail hand-off, xdg-email, opens
// the mail program the user has chosen.

#include "engine/QlxMessages.h"
#include "report/ReportComposer.h"
#include "report/ReportValueSource.h"

#include <QString>

class ReportMailHandOff {
public:
    explicit ReportMailHandOff(QlxMessageService& messages,
                               QString mailProgram = QStringLiteral("xdg-email"));

    // Where attachment folders are made (the system's temporary folder unless set).
    void setTemporaryParent(const QString& folder) { m_temporaryParent = folder; }

    enum class Outcome {
        HandedOff,        // the mail program has the new message
        HandOffFailed,    // the attachment is written; the user was told why it was not handed over
        AttachmentFailed, // the attachment could not be written (`error` says why)
    };
    struct Result {
        Outcome outcome = Outcome::AttachmentFailed;
        QString attachment; // the PDF, once written
        QString error;
        bool cancelled = false; // the user stopped the report before it was written
    };

    // Writes the report of `source` as `baseName`.pdf into a new private
    // folder and hands it to the mail program.
    // `progress` can stop the report before it is written (no mail then).
    Result mailReport(ReportValueSource& source, const QString& baseName,
                      const ReportPageProgress& progress = {});

    // Hands an existing file to the mail program as an attachment; false
    // after telling the user why not.
    bool handOff(const QString& attachmentPath);

private:
    QlxMessageService& m_messages;
    QString m_mailProgram;
    QString m_temporaryParent;
};

// The name of a failure of xdg-email by its exit status.
QString MailHandOffFailureName(int exitStatus);
