/*
 * Wraps the two build-time address macros in QStrings; nothing is read at run time.
 */
#include "shell_model/ProgramLinks.h"

QString MakerWebAddress() {
    return QStringLiteral(SOLVANE_WEB_ADDRESS);
}

QString SalesEmailAddress() {
    return QStringLiteral(SOLVANE_SALES_EMAIL);
}
