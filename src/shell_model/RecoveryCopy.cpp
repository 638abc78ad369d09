#include "shell_model/RecoveryCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace {

QString DescriptionFile(const QString& projectFile) {
    return projectFile + QStringLiteral(".json");
}

bool WriteWhole(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(bytes);
    return file.commit();
}

} // namespace

QString RecoveryCopy::title() const {
    if (!originalFileName.isEmpty())
        return QFileInfo(originalFileName).fileName();
    return projectName.isEmpty() ? QStringLiteral("<No Name>") : projectName;
}

QString RecoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The base folder must be absolute; a relative one is to be ignored.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/solvane/recovery");
}

std::vector<RecoveryCopy> FindRecoveryCopies(const QString& folder) {
    std::vector<RecoveryCopy> copies;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.QORBEProj")}, QDir::Files)) {
        RecoveryCopy copy;
        copy.projectFile = dir.filePath(name);
        QFile description(DescriptionFile(copy.projectFile));
        if (!description.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(description.readAll()).object();
        copy.originalFileName = object.value(QStringLiteral("originalFileName")).toString();
        copy.projectName = object.value(QStringLiteral("projectName")).toString();
        copy.savedAt =
            QDateTime::fromString(object.value(QStringLiteral("savedAt")).toString(), Qt::ISODate);
        if (copy.savedAt.isValid())
            copies.push_back(copy);
    }
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.savedAt < b.savedAt; });
    return copies;
}

bool WriteRecoveryCopy(const RecoveryCopy& copy, const QByteArray& projectBytes) {
    const QString folder = QFileInfo(copy.projectFile).absolutePath();
    // Unsaved projects are the user's business only.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner))
        return false;
    const QJsonObject description{
        {QStringLiteral("originalFileName"), copy.originalFileName},
        {QStringLiteral("projectName"), copy.projectName},
        {QStringLiteral("savedAt"), copy.savedAt.toString(Qt::ISODateWithMs)},
    };
    return WriteWhole(copy.projectFile, projectBytes) &&
           WriteWhole(DescriptionFile(copy.projectFile), QJsonDocument(description).toJson());
}

void RemoveRecoveryCopy(const RecoveryCopy& copy) {
    // The description first: a copy without one is no copy any more.
    QFile::remove(DescriptionFile(copy.projectFile));
    QFile::remove(copy.projectFile);
}
