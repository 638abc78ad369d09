/*
 * Picks the data folder from the first of three sources that answers.
 */
#include "shell_model/ProgramDataFolder.h"

#include <QDir>
#include <QStandardPaths>

QString ProgramDataFolder(const QString& programFolder) {
    QString chosen = qEnvironmentVariable("SOLVANE_DATA_DIR");
    if (!chosen.isEmpty())
        return chosen;
    QString besideProgram = QDir::cleanPath(programFolder + QStringLiteral("/../share/solvane"));
    if (QDir(besideProgram).exists())
        return besideProgram;
    // locate returns an empty string when no system data folder holds the directory, so the result
    // can be empty.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("solvane"),
                                  QStandardPaths::LocateDirectory);
}
