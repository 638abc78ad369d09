#pragma once

// Where the running program is installed, and whether an update may replace
// it. The program lives in a `bin` folder; the folder above it is the install
// folder that the update description's file names are relative to. Only an
// install in the user's home folder that the user can write is the user's own
// to replace; anything else (a system install under /usr or /opt, an unknown
// layout) is left to the system's package manager.

#include <QString>

struct InstallLocation {
    QString root;    // the install folder
    QString program; // the program file, started again after an update
    // The program lives in a `bin` folder, as an installed program does (not
    // in a build folder, say).
    bool installed = false;
    bool perUser = false;

    // The location of `programFile` for the user whose home is `homeFolder`.
    static InstallLocation ofProgram(const QString& programFile, const QString& homeFolder);
    // The running program's, for the user running it.
    static InstallLocation ofRunningProgram();
};
