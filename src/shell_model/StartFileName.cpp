/*
 * Recovers the project file named on the command line and makes it absolute against a given
 * working folder, keeping an empty name empty.
 */
#include "shell_model/StartFileName.h"

#include <QDir>

QString StartFileName(const QStringList& arguments) {
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString AbsoluteStartFileName(const QStringList& arguments, const QString& workingFolder) {
    QString name = StartFileName(arguments);
    if (name.isEmpty())
        return name;
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(name));
}
