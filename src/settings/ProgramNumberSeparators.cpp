#include "settings/ProgramNumberSeparators.h"

#include "engine/QlxShared.h"

#include <QLocale>

void InstallProgramNumberSeparators() {
    const QLocale locale = QLocale::system();
    // SetNumberSeparators falls back to "." and "," when the locale gives the
    // same text for both, so that numbers stay readable.
    SetNumberSeparators(locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString());
}
