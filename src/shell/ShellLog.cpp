/*
 * Declares the shell's logging category, with warnings and above enabled by default.
 */
#include "ShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "solvane.shell", QtWarningMsg)
