#include "report/HeadlessPlatform.h"

#include <QByteArray>
#include <QtGlobal>

void UseOffscreenPlatformWithoutDisplay() {
    // A platform the user chose is kept.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}
