#pragma once

// The sample projects of examples/, for the tests whose target defines
// SOLVANE_EXAMPLES_DIR.

#include <QString>

inline const QString kFan = QStringLiteral(SOLVANE_EXAMPLES_DIR "/fan.QORBEProj");
inline const QString kPlant = QStringLiteral(SOLVANE_EXAMPLES_DIR "/plant.QORBEProj");
