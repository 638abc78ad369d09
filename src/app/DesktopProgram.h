#pragma once

// The first running copy of the desktop program: everything it owns, built
// in the order start-up needs, from the splash to the main window.

#include <QString>
#include <memory>

class QSettings;
class SolvaneApplication;

// Runs the program until the main window closes; the process's exit status.
int RunDesktopProgram(SolvaneApplication& application, std::unique_ptr<QSettings> settings,
                      const QString& startFileName);
