/*
 * Builds a dialog filter: "Energy Files" with {"x", "", "y"} gives "Energy Files (*.x *.y)"; empty
 * extensions are skipped.
 */
#include "shell_model/ProjectFileDialogs.h"

#include <QStringList>

QString ProjectFileFilter(const QString& description, const QStringList& extensions) {
    QStringList patterns;
    for (const QString& extension : extensions)
        if (!extension.isEmpty())
            patterns << QStringLiteral("*.") + extension;
    return description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}
