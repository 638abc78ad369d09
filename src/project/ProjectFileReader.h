#pragma once

// Reads a project file. Check mode parses the whole file and reports the
// first problem, changing nothing but the project information; load mode does
// the same, then installs the systems and the settings the file carries
// (through Program Setup) and initialises the project analysis.

#include "ProjectFileEnvironment.h"

#include <QByteArray>
#include <QString>

enum class TProjectFileReadMode { Check, Load };

// False when the file cannot be read or is rejected; the reason has been shown.
bool ReadProjectFile(const QString& fileName, TProjectFileReadMode mode,
                     const ProjectFileEnvironment& environment);
// The same for the bytes of a file.
bool ReadProjectBytes(const QByteArray& bytes, TProjectFileReadMode mode,
                      const ProjectFileEnvironment& environment);
