#pragma once

// Talks to the update server. A check fetches the update description and
// compares its version with the program's; a download fetches the chosen
// files into a new folder that only the user can enter, checking each file
// against its size and SHA-256 as it arrives. One operation at a time; each
// ends with exactly one of checked(), downloaded() or failed(), always after
// the call that started it has returned. After cancel() nothing more is
// signalled and no partial file is left.

#include "update/UpdateDescription.h"
#include "update/UpdateSettings.h"
#include "update/UpdateStatus.h"

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QObject>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

class QAuthenticator;
class QNetworkReply;

class UpdateClient : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{20000};
    // What the network may hold unread of one answer.
    static constexpr qint64 kReadBufferSize = 64 * 1024;

    explicit UpdateClient(QObject* parent = nullptr);
    ~UpdateClient() override;

    void setServer(const UpdateServerSettings& server);
    void setProxy(const QNetworkProxy& proxy);
    // How long a transfer may receive nothing before it is given up.
    void setTransferTimeout(std::chrono::milliseconds timeout);

    void check(const QString& programVersion);
    // `files` are files of the description last checked.
    void download(const QList<UpdateFile>& files);
    void cancel();
    bool isBusy() const { return m_stage != Stage::Idle; }

    // The folder of the download that has just finished. The caller owns it
    // from now on: it is removed with the object unless told otherwise.
    std::unique_ptr<QTemporaryDir> takeDownloadFolder() { return std::move(m_folder); }

signals:
    void checked(bool newer, const UpdateDescription& description);
    void progress(const QString& fileName, qint64 size, qint64 position);
    void downloaded(const QString& folder);
    void failed(UpdateStatusCode code, const QString& detail);

private:
    enum class Stage { Idle, Description, Files };

    void get(const QUrl& url);
    void receive();
    // The most an answer may bring: the description's limit, or the size the
    // description gives the file.
    qint64 replyLimit() const;
    bool isErrorAnswer() const;
    void failOverLimit();
    void finishReply();
    void finishDescription();
    void finishFile();
    void startNextFile();
    void verifyRedirect(const QUrl& url);
    void answerAuthentication(QNetworkReply* reply, QAuthenticator* authenticator);
    void fail(UpdateStatusCode code, const QString& detail);
    // fail(), once the caller of the operation has returned.
    void failSoon(UpdateStatusCode code, const QString& detail);
    void stop();

    QNetworkAccessManager m_network;
    UpdateServerSettings m_server;
    std::chrono::milliseconds m_transferTimeout = kDefaultTransferTimeout;
    quint64 m_operation = 0; // counts operations, so that a late answer finds its own
    Stage m_stage = Stage::Idle;
    QNetworkReply* m_reply = nullptr;
    qint64 m_replyBytes = 0; // read of the current answer
    QString m_programVersion;
    QByteArray m_description;
    // The download
    std::unique_ptr<QTemporaryDir> m_folder;
    QList<UpdateFile> m_files;
    qsizetype m_nextFile = 0;
    QFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_received = 0;
};
