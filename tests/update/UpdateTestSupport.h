#pragma once

// What the update tests share: files published with their description on a
// test server, stand-ins for the keychain and the password box, and small
// file helpers.

#include "LoopbackHttpServer.h"
#include "update/ProxyPasswordPrompt.h"
#include "update/SecretStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <functional>

struct PublishedFile {
    QString name;
    QByteArray content;
    bool executable = false;
};

inline QByteArray Sha256Hex(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

inline QByteArray DescriptionOf(const QString& version, const QString& whatsNew,
                                const QList<PublishedFile>& files) {
    QJsonArray list;
    for (const PublishedFile& file : files)
        list.append(QJsonObject{{"name", file.name},
                                {"size", file.content.size()},
                                {"sha256", QString::fromLatin1(Sha256Hex(file.content))},
                                {"executable", file.executable}});
    return QJsonDocument(QJsonObject{{"format", "solvane-update"},
                                     {"formatVersion", 1},
                                     {"version", version},
                                     {"whatsNew", whatsNew},
                                     {"files", list}})
        .toJson();
}

// Where Publish() puts the update description.
inline const QString kDescriptionPath = QStringLiteral("/update/QSLV.json");

// Publishes the files and their description under /update/ on `server`, and
// returns the description's address.
inline QUrl Publish(LoopbackHttpServer& server, const QString& version, const QString& whatsNew,
                    const QList<PublishedFile>& files) {
    server.serve(kDescriptionPath, DescriptionOf(version, whatsNew, files));
    for (const PublishedFile& file : files)
        server.serve(QStringLiteral("/update/") + file.name, file.content);
    return server.url(kDescriptionPath);
}

// The keychain of a desktop, or of a machine without a keychain service.
class FakeSecretStore final : public SecretStore {
public:
    ReadResult read(const QString& key, QString& secret) override {
        if (!available)
            return ReadResult::Unavailable;
        if (!secrets.contains(key))
            return ReadResult::NotFound;
        secret = secrets.value(key);
        return ReadResult::Found;
    }
    bool write(const QString& key, const QString& secret) override {
        if (available)
            secrets[key] = secret;
        return available;
    }
    bool remove(const QString& key) override {
        secrets.remove(key);
        return available;
    }

    bool available = true;
    QHash<QString, QString> secrets;
};

// The password box: answers with `answer` (nothing: the user cancels).
class FakePasswordPrompt final : public ProxyPasswordPrompt {
public:
    std::optional<QString> askProxyPassword(const QString& address,
                                            const QString& userName) override {
        asked.append(userName + QStringLiteral("@") + address);
        return answer;
    }

    std::optional<QString> answer;
    QStringList asked;
};

inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    return QTest::qWaitFor(condition, milliseconds);
}

// Every file under `folder` (hidden ones too), relative to it, sorted.
inline QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}
