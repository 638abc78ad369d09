/*
 * Fetches the update description and then its files, one reply at a time, and reports through
 * checked, progress, downloaded and failed. check() reads the description into memory and compares
 * its version with the running one; download() writes each file into a new owner-only temporary
 * folder and checks its size and SHA-256 before the next. Every body is capped as it is read, and
 * every redirect is checked again. An operation counter, bumped by stop(), lets deferred failures
 * and late callbacks of a replaced or cancelled operation drop out.
 */
#include "update/UpdateClient.h"

#include "files/UserFile.h"
#include "update/UpdateAddress.h"
#include "update/UpdateVersion.h"

#include <QAuthenticator>
#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTimer>

namespace {

// Marks a reply whose server log-in has already been given once.
const char* const kCredentialsGiven = "solvaneCredentialsGiven";

// Addresses in messages leave out the query and the fragment.
QString Display(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// A 404 from the network layer reads as a missing update; every other network error reads as an
// access error.
UpdateStatusCode CodeOf(QNetworkReply::NetworkError error) {
    return error == QNetworkReply::ContentNotFoundError ? UpdateStatusCode::UpdateNotFound
                                                        : UpdateStatusCode::AccessError;
}

} // namespace

// The handler sees the log-in requests of every reply and picks out its own.
UpdateClient::UpdateClient(QObject* parent) : QObject(parent) {
    connect(&m_network, &QNetworkAccessManager::authenticationRequired, this,
            &UpdateClient::answerAuthentication);
}

// Aborts a running reply and removes the download folder.
UpdateClient::~UpdateClient() {
    stop();
}

void UpdateClient::setServer(const UpdateServerSettings& server) {
    m_server = server;
}

void UpdateClient::setProxy(const QNetworkProxy& proxy) {
    m_network.setProxy(proxy);
}

// Read by get(), so it applies only to requests started after the call.
void UpdateClient::setTransferTimeout(std::chrono::milliseconds timeout) {
    m_transferTimeout = timeout;
}

// A running operation is dropped first and reports nothing; an empty address still fails through
// the event loop, never within check().
void UpdateClient::check(const QString& programVersion) {
    stop();
    m_stage = Stage::Description;
    m_programVersion = programVersion;
    m_description.clear();
    if (m_server.infoFileUrl.isEmpty())
        failSoon(UpdateStatusCode::IncorrectSource, QStringLiteral("No update address is set up."));
    else
        get(m_server.infoFileUrl);
}

void UpdateClient::download(const QList<UpdateFile>& files) {
    stop();
    m_stage = Stage::Files;
    // Each download gets a new folder, which stop() removes again; the path given with downloaded
    // stays valid only until the next check, download, cancel or destruction.
    m_folder = std::make_unique<QTemporaryDir>(SystemTemporaryFolder() +
                                               QStringLiteral("/solvane-update-XXXXXX"));
    // QTemporaryDir makes the folder for its owner only; say so all the same.
    if (!m_folder->isValid() ||
        !QFile::setPermissions(m_folder->path(),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        failSoon(UpdateStatusCode::OtherError,
                 QStringLiteral("Cannot make a folder for the download in %1.")
                     .arg(QDir::toNativeSeparators(SystemTemporaryFolder())));
        return;
    }
    m_files = files;
    // An empty list emits downloaded at once, within this call.
    m_nextFile = 0;
    startNextFile();
}

void UpdateClient::cancel() {
    stop();
}

void UpdateClient::stop() {
    // Bumping the counter voids any failSoon still queued for the old operation; disconnecting
    // before abort() keeps the abort's finished signal from reaching finishReply.
    ++m_operation;
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_file.close();
    m_folder.reset(); // removes the folder and everything in it
    m_stage = Stage::Idle;
}

void UpdateClient::get(const QUrl& url) {
    // A refused address fails through the event loop, so the caller returns before failed is
    // emitted.
    if (!IsAllowedUpdateAddress(url)) {
        failSoon(UpdateStatusCode::IncorrectSource,
                 QStringLiteral("%1 is not an HTTPS address.").arg(Display(url)));
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(m_transferTimeout.count()));
    // Every redirect is checked against the same rule as the address itself.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Solvane/%1").arg(m_programVersion));
    m_reply = m_network.get(request);
    // The network thread waits while this much is unread, so that a server
    // that sends faster than the program reads cannot fill the memory.
    m_reply->setReadBufferSize(kReadBufferSize);
    m_replyBytes = 0;
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateClient::receive);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateClient::finishReply);
    connect(m_reply, &QNetworkReply::redirected, this, &UpdateClient::verifyRedirect);
}

// Under the user-verified policy the redirect is followed only once redirectAllowed is emitted,
// and the byte count starts again for the new answer's body; a refused redirect stops and aborts
// the reply.
void UpdateClient::verifyRedirect(const QUrl& url) {
    if (IsAllowedUpdateRedirect(m_reply->url(), url)) {
        m_replyBytes = 0;
        emit m_reply->redirectAllowed();
    } else {
        fail(UpdateStatusCode::IncorrectSource,
             QStringLiteral("The server sent the update from %1 to %2, which is not an address "
                            "of the same kind (HTTPS, or plain HTTP from 127.0.0.1 alone).")
                 .arg(Display(m_reply->url()), Display(url)));
    }
}

void UpdateClient::answerAuthentication(QNetworkReply* reply, QAuthenticator* authenticator) {
    // The update server's log-in goes to the update server only, and once: a
    // second request for it means the server refused it.
    if (reply != m_reply || m_server.httpUserName.isEmpty() ||
        reply->url().host() != m_server.infoFileUrl.host() ||
        reply->property(kCredentialsGiven).toBool())
        return;
    // Marked before answering, so a second challenge on this reply goes unanswered.
    reply->setProperty(kCredentialsGiven, true);
    authenticator->setUser(m_server.httpUserName);
    authenticator->setPassword(m_server.httpPassword);
}

// Any HTTP status of 300 or more; a reply without a status reads as 0 and is not an error answer.
bool UpdateClient::isErrorAnswer() const {
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 300;
}

// The current file sits at m_nextFile - 1, because startNextFile advances the index before it
// fetches.
qint64 UpdateClient::replyLimit() const {
    // The page of an error answer is held to the description's limit too.
    return m_stage == Stage::Description || isErrorAnswer() ? kMaximumUpdateDescriptionSize
                                                            : m_files.at(m_nextFile - 1).size;
}

void UpdateClient::failOverLimit() {
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // For an error answer the status decides the code: 404 gives UpdateNotFound, any other status
    // AccessError, with status and reason phrase in the message.
    if (isErrorAnswer())
        fail(status == 404 ? UpdateStatusCode::UpdateNotFound : UpdateStatusCode::AccessError,
             QStringLiteral("%1: the server answered %2 %3.")
                 .arg(Display(m_reply->url()))
                 .arg(status)
                 .arg(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
    else if (m_stage == Stage::Description)
        fail(UpdateStatusCode::IncorrectSource,
             QStringLiteral("The update description at %1 is larger than 1 MB.")
                 .arg(Display(m_server.infoFileUrl)));
    else
        // A file larger than the description says is refused before it fills the disk.
        fail(UpdateStatusCode::SignatureError,
             QStringLiteral("%1 is larger than the update description says.")
                 .arg(m_files.at(m_nextFile - 1).name));
}

void UpdateClient::receive() {
    // Read no further than the limit: whatever comes after it is refused
    // anyway, and a server may send without end.
    const QByteArray data = m_reply->read(replyLimit() - m_replyBytes + 1);
    // With a limit of 1000 and 995 bytes read, at most 6 bytes are taken; if all 6 come, the total
    // of 1001 marks the answer as over the limit.
    m_replyBytes += data.size();
    if (m_replyBytes > replyLimit()) {
        failOverLimit();
        return;
    }
    // The page of an error answer is neither the description nor the file.
    if (isErrorAnswer())
        return;
    if (m_stage == Stage::Description) {
        m_description += data;
        return;
    }
    const UpdateFile& file = m_files.at(m_nextFile - 1);
    // A short write fails the whole download; the hash and the count advance only for bytes
    // written in full.
    if (m_file.write(data) != data.size()) {
        fail(UpdateStatusCode::OtherError, QStringLiteral("Cannot write the download of %1: %2")
                                               .arg(file.name, m_file.errorString()));
        return;
    }
    m_hash.addData(data);
    m_received += data.size();
    emit progress(file.name, file.size, m_received);
}

void UpdateClient::finishReply() {
    QNetworkReply* reply = m_reply;
    // Kept so that a failure inside receive(), which bumps the counter and drops the reply, ends
    // this call.
    const quint64 operation = m_operation;
    // Unread bytes are taken before the error is looked at, so a body over the limit fails as
    // such.
    if (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0)
        receive();
    if (operation != m_operation) // receive() has failed the operation
        return;
    // Released before any fail(), so that stop() does not abort this finished reply.
    m_reply = nullptr;
    reply->deleteLater();
    switch (reply->error()) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::OperationCanceledError: // our own aborts are disconnected first
    case QNetworkReply::TimeoutError:
        fail(UpdateStatusCode::AccessError,
             QStringLiteral("%1: nothing was received for %2 seconds.")
                 .arg(Display(reply->url()))
                 .arg(m_transferTimeout.count() / 1000.0));
        return;
    default:
        fail(CodeOf(reply->error()),
             QStringLiteral("%1: %2").arg(Display(reply->url()), reply->errorString()));
        return;
    }
    if (m_stage == Stage::Description)
        finishDescription();
    else
        finishFile();
}

void UpdateClient::finishDescription() {
    QString error;
    const std::optional<UpdateDescription> description =
        ParseUpdateDescription(m_description, error);
    if (!description) {
        fail(UpdateStatusCode::IncorrectSource,
             QStringLiteral("The update description at %1 is not valid: %2.")
                 .arg(Display(m_server.infoFileUrl), error));
        return;
    }
    // Only a strictly higher offered version counts as newer. The stage returns to Idle before the
    // signal, so its handler may start the next operation.
    const bool newer = CompareUpdateVersions(description->version, m_programVersion) > 0;
    m_stage = Stage::Idle;
    emit checked(newer, *description);
}

void UpdateClient::finishFile() {
    const UpdateFile& file = m_files.at(m_nextFile - 1);
    m_file.close();
    // Both the byte count and the hex digest must match; either mismatch discards the whole folder
    // through fail().
    if (m_received != file.size || m_hash.result().toHex() != file.sha256) {
        fail(UpdateStatusCode::SignatureError,
             QStringLiteral("%1 does not match the size and SHA-256 of the update description.")
                 .arg(file.name));
        return;
    }
    startNextFile();
}

void UpdateClient::startNextFile() {
    // The folder stays in place for whoever handles downloaded.
    if (m_nextFile == m_files.size()) {
        m_stage = Stage::Idle;
        emit downloaded(m_folder->path());
        return;
    }
    const UpdateFile& file = m_files.at(m_nextFile++);
    const QString path = QDir(m_folder->path()).filePath(file.name);
    m_file.setFileName(path);
    // mkpath makes the subfolders of a name with slashes; NewOnly refuses a file already there, so
    // a name listed twice fails.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
        !m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        failSoon(UpdateStatusCode::OtherError,
                 QStringLiteral("Cannot write the download of %1.").arg(file.name));
        return;
    }
    m_hash.reset();
    m_received = 0;
    get(UpdateFileAddress(m_server.infoFileUrl, file.name));
}

// Stops first, so the handler of failed finds the client idle and may start again.
void UpdateClient::fail(UpdateStatusCode code, const QString& detail) {
    stop();
    emit failed(code, detail);
}

// Defers the failure to the event loop, and drops it when another operation has begun or stop()
// ran in the meantime.
void UpdateClient::failSoon(UpdateStatusCode code, const QString& detail) {
    const quint64 operation = m_operation;
    QTimer::singleShot(0, this, [this, operation, code, detail] {
        if (operation == m_operation)
            fail(code, detail);
    });
}
