/*
 * Defines the shell log category; only warnings and worse print unless rules enable more.
 */
#include "shell_model/ShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "solvane.shell", QtWarningMsg)
