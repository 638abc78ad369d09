#pragma once

// Where the installed program finds its data (the help pages, the
// literature): $SOLVANE_DATA_DIR when set, else share/solvane beside the
// installed program's bin folder, else the first share/solvane of the
// system's data folders. Never the folder of the executable itself.

#include <QString>

QString ProgramDataFolder(const QString& programFolder);
