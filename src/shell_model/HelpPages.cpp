#include "shell_model/HelpPages.h"

#include <QDir>
#include <QFileInfo>

QUrl HelpPages::pageOf(const QString& topic) const {
    // A topic is a plain name: nothing that could lead out of the folder.
    if (m_folder.isEmpty() || topic.isEmpty() || topic.contains(QLatin1Char('/')) ||
        topic.contains(QLatin1Char('\\')) || topic.startsWith(QLatin1Char('.')))
        return {};
    const QString page = QDir(m_folder).filePath(topic + QStringLiteral(".htm"));
    return QFileInfo::exists(page) ? QUrl::fromLocalFile(page) : QUrl();
}
