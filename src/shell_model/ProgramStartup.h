#pragma once

// The settings the program reads and writes as it starts (StartupSequence),
// when the splash goes away and when it ends: the first-run marker,
// the program's folder and version, the folder of the project dialogs and
// the recent projects.

#include <QString>

class ProgramContext;

struct StartupSettings {
    bool firstRun = true;
};

// `programFolder` is the folder of the executable; the project dialogs start
// in the stored project folder when it exists, else in `defaultProjectFolder`.
StartupSettings ApplyStartupSettings(ProgramContext& context, const QString& programFolder,
                                     const QString& defaultProjectFolder);
// The splash went away: the next start is no first run.
void MarkFirstRunDone(ProgramContext& context);
// The program ends: the project dialogs' folder is kept for the next start.
void StoreProjectFolder(ProgramContext& context);

// The user's documents folder, else the home folder.
QString DefaultProjectFolder();
