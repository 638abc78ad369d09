#pragma once

// The desktop program's diagnostic messages (start-up, hand-off, opened
// projects), off unless switched on with
// QT_LOGGING_RULES="solvane.shell.info=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShell)
