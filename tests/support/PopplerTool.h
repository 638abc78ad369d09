#pragma once

// Reports are read back with the poppler tools (pdfinfo, pdftotext).

#include <QProcess>
#include <QString>
#include <QStringList>

// The standard output of TOOL run with ARGUMENTS; empty when it fails.
inline QString Poppler(const char* tool, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromLatin1(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
