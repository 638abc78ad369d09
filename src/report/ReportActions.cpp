/*
 * Gives the report actions their shared base name and error text, and wraps an action in the
 * project and system checks, exception handling and the error message.
 */
#include "report/ReportActions.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <exception>

QString ReportBaseName(const QString& projectFileName) {
    const QString baseName = QFileInfo(projectFileName).completeBaseName();
    // An empty project file name also ends here.
    return baseName.isEmpty() ? QString::fromLatin1(UnsavedProjectBaseName) : baseName;
}

QString ReportActionErrorMessage(ReportAction action) {
    // The text stays empty for a value outside the enum, leaving only the common opening.
    const char* what = "";
    switch (action) {
    case ReportAction::EMail:
        what = "while e-mailing.";
        break;
    case ReportAction::Export:
        what = "while exporting the active report.";
        break;
    case ReportAction::Print:
        what = "while printing.";
        break;
    case ReportAction::Preview:
        what = "during print preview.";
        break;
    }
    return QStringLiteral("An error has occurred ") + QLatin1String(what);
}

bool RunReportAction(ReportAction action, bool projectActive, int systemCount,
                     QlxMessageService& messages, const std::function<ReportActionResult()>& run) {
    if (!projectActive) {
        messages.Show(TQlxMessageKind::Information, NoActiveProjectMessage);
        return false;
    }
    if (systemCount < 1) {
        messages.Show(TQlxMessageKind::Information, NoSystemsMessage);
        return false;
    }
    // The display name is read before the action, so it can be restored if the action changed it.
    const QString title = QGuiApplication::applicationDisplayName();
    ReportActionResult result;
    try {
        result = run();
    } catch (const std::exception& error) {
        result = {false, QString::fromLocal8Bit(error.what())};
    }
    if (QGuiApplication::applicationDisplayName() != title)
        QGuiApplication::setApplicationDisplayName(title);
    if (!result.ok) {
        QString text = ReportActionErrorMessage(action);
        // The detail goes on a line of its own.
        if (!result.detail.isEmpty())
            text += QLatin1Char('\n') + result.detail;
        messages.Show(TQlxMessageKind::Error, text.toStdString());
    }
    return result.ok;
}
