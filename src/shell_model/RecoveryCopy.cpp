/*
 * Stores each recovery copy as two files in one owner-only folder: the project bytes, and a JSON
 * description under the same name plus ".json". Both go through ReportOutputFile's open, write and
 * commit. The project bytes are written before the description and removed after it, so a
 * description is written only once its bytes were. Finding copies reads the descriptions back: a
 * project file without a readable description or a valid savedAt is not listed.
 */
#include "shell_model/RecoveryCopy.h"

#include "files/ReportOutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

QString DescriptionFile(const QString& projectFile) {
    return projectFile + QStringLiteral(".json");
}

// Replaces the file whole or not at all: a failed write (a full disk) leaves
// the last good copy as it was. The reason, or nothing when it was written.
QString WriteWhole(const QString& fileName, const QByteArray& bytes) {
    ReportOutputFile file(fileName);
    if (!file.open())
        return file.error();
    // Owner read and write only, set before the bytes go in.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(bytes);
    return file.commit() ? QString() : file.error();
}

} // namespace

QString RecoveryCopy::title() const {
    if (!originalFileName.isEmpty())
        return QFileInfo(originalFileName).fileName();
    // "<No Name>" only when neither an original file nor a project name is known.
    return projectName.isEmpty() ? QStringLiteral("<No Name>") : projectName;
}

QString RecoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The base folder must be absolute; a relative one is to be ignored.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    // With XDG_STATE_HOME unset and a home of /home/u, copies go under /home/u/.local/state.
    return state + QStringLiteral("/solvane/recovery");
}

std::vector<RecoveryCopy> FindRecoveryCopies(const QString& folder) {
    std::vector<RecoveryCopy> copies;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.QORBEProj")}, QDir::Files)) {
        RecoveryCopy copy;
        copy.projectFile = dir.filePath(name);
        QFile description(DescriptionFile(copy.projectFile));
        // A project file without a readable description is skipped.
        if (!description.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(description.readAll()).object();
        copy.originalFileName = object.value(QStringLiteral("originalFileName")).toString();
        copy.projectName = object.value(QStringLiteral("projectName")).toString();
        copy.savedAt =
            QDateTime::fromString(object.value(QStringLiteral("savedAt")).toString(), Qt::ISODate);
        // A savedAt that does not parse gives an invalid time, and the copy is dropped.
        if (copy.savedAt.isValid())
            copies.push_back(copy);
    }
    // Ascending savedAt: the oldest copy comes first.
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.savedAt < b.savedAt; });
    return copies;
}

QString WriteRecoveryCopy(const RecoveryCopy& copy, const QByteArray& projectBytes) {
    // The folder is made and set to owner read, write and execute before anything is written;
    // failing either returns one message naming the folder.
    const QString folder = QFileInfo(copy.projectFile).absolutePath();
    // Unsaved projects are the user's business only.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner))
        return QStringLiteral("The folder %1 could not be made")
            .arg(QDir::toNativeSeparators(folder));
    const QJsonObject description{
        {QStringLiteral("originalFileName"), copy.originalFileName},
        {QStringLiteral("projectName"), copy.projectName},
        {QStringLiteral("savedAt"), copy.savedAt.toString(Qt::ISODateWithMs)},
    };
    // Project bytes first: when they fail, the description stays as it was and that write's reason
    // is returned.
    if (QString problem = WriteWhole(copy.projectFile, projectBytes); !problem.isEmpty())
        return problem;
    return WriteWhole(DescriptionFile(copy.projectFile), QJsonDocument(description).toJson());
}

void RemoveRecoveryCopy(const RecoveryCopy& copy) {
    // The description first: a copy without one is no copy any more.
    QFile::remove(DescriptionFile(copy.projectFile));
    QFile::remove(copy.projectFile);
}
