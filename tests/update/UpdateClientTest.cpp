#include "update/UpdateClient.h"

#include "TestApplication.h"
#include "UpdateTestSupport.h"
#include "update/UpdateAddress.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The client against real servers on 127.0.0.1: which addresses it refuses,
// the server's log-in, the transfer time-out, and downloads into a folder of
// the user's own.

namespace {

class UpdateClientTest : public ::testing::Test {
protected:
    void SetUp() override { useNewClient(); }

    // A client of its own, with none of the log-ins an earlier one remembers.
    void useNewClient() {
        m_client = std::make_unique<UpdateClient>();
        UpdateClient& client = *m_client;
        QObject::connect(&client, &UpdateClient::checked, &client,
                         [this](bool newer, const UpdateDescription& description) {
                             outcome =
                                 newer ? QStringLiteral("newer") : QStringLiteral("not newer");
                             version = description.version;
                         });
        QObject::connect(&client, &UpdateClient::downloaded, &client,
                         [this](const QString& folder) {
                             outcome = QStringLiteral("downloaded");
                             downloadFolder = folder;
                         });
        QObject::connect(&client, &UpdateClient::failed, &client,
                         [this](UpdateStatusCode failedCode, const QString& failedDetail) {
                             outcome = QStringLiteral("failed");
                             code = failedCode;
                             detail = failedDetail;
                         });
    }

    void check(const QUrl& url, const QString& user = {}, const QString& password = {}) {
        client().setServer({url, user, password});
        client().check(QStringLiteral("1.1.0.0"));
        // Every answer comes after the call.
        EXPECT_TRUE(outcome.isEmpty());
        EXPECT_TRUE(WaitFor([&] { return !outcome.isEmpty(); }));
    }

    QApplication& application = TestApplication<QApplication>();
    UpdateClient& client() { return *m_client; }

    LoopbackHttpServer server;
    std::unique_ptr<UpdateClient> m_client;
    QString outcome;
    QString version;
    QString downloadFolder;
    UpdateStatusCode code = UpdateStatusCode::OtherError;
    QString detail;
};

TEST_F(UpdateClientTest, RefusesEveryAddressButHttpsAndTheLoopbackAddress) {
    server.serve(kDescriptionPath, DescriptionOf(QStringLiteral("1.2"), {}, {}));
    const QString port = QString::number(server.port());
    const QStringList refused = {
        QStringLiteral("http://192.0.2.1/update/QSLV.json"),
        QStringLiteral("http://localhost:%1/update/QSLV.json").arg(port),
        // Loopback, but not the address of the README's rule.
        QStringLiteral("http://127.0.0.2:%1/update/QSLV.json").arg(port),
        QStringLiteral("http://[::1]:%1/update/QSLV.json").arg(port),
        QStringLiteral("ftp://127.0.0.1:%1/update/QSLV.json").arg(port),
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("https://user:secret@127.0.0.1:%1/update/QSLV.json").arg(port),
        QString(),
    };
    for (const QString& address : refused) {
        outcome.clear();
        check(QUrl(address));
        EXPECT_EQ(outcome, "failed") << address.toStdString();
        EXPECT_EQ(code, UpdateStatusCode::IncorrectSource) << address.toStdString();
        EXPECT_FALSE(detail.contains(QStringLiteral("secret"))) << detail.toStdString();
    }
    EXPECT_TRUE(server.requests().empty());

    outcome.clear();
    check(server.url(kDescriptionPath));
    EXPECT_EQ(outcome, "newer");
    EXPECT_EQ(version, "1.2");
}

TEST_F(UpdateClientTest, FollowsARedirectOnlyToAnAllowedAddress) {
    server.serve(QStringLiteral("/moved.json"),
                 {302, {}, {{"Location", server.url(kDescriptionPath).toEncoded()}}, {}});
    server.serve(QStringLiteral("/away.json"),
                 {302, {}, {{"Location", "http://192.0.2.1/update/QSLV.json"}}, {}});
    server.serve(kDescriptionPath, DescriptionOf(QStringLiteral("1.1.0.0"), {}, {}));

    check(server.url(QStringLiteral("/moved.json")));
    EXPECT_EQ(outcome, "not newer");

    outcome.clear();
    check(server.url(QStringLiteral("/away.json")));
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(code, UpdateStatusCode::IncorrectSource);
    EXPECT_TRUE(detail.contains(QStringLiteral("http://192.0.2.1/update/QSLV.json")));
}

TEST(UpdateAddressTest, ARedirectKeepsToAnAddressOfTheSameKind) {
    const struct {
        const char* from;
        const char* to;
        bool followed;
    } cases[] = {
        {"http://127.0.0.1:8080/a.json", "http://127.0.0.1:9090/b.json", true},
        {"https://updates.example.com/a.json", "https://mirror.example.org/b.json", true},
        // Plain HTTP to another loopback address, or anywhere else.
        {"http://127.0.0.1:8080/a.json", "http://127.0.0.2:8080/a.json", false},
        {"http://127.0.0.1:8080/a.json", "http://[::1]:8080/a.json", false},
        {"http://127.0.0.1:8080/a.json", "http://localhost:8080/a.json", false},
        {"https://updates.example.com/a.json", "http://updates.example.com/a.json", false},
        // From HTTPS down to plain HTTP, even on this machine, and back up.
        {"https://updates.example.com/a.json", "http://127.0.0.1:8080/a.json", false},
        {"http://127.0.0.1:8080/a.json", "https://updates.example.com/a.json", false},
        {"https://updates.example.com/a.json", "https://user:pw@updates.example.com/a.json", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllowedUpdateRedirect(QUrl(QString::fromLatin1(c.from)),
                                          QUrl(QString::fromLatin1(c.to))),
                  c.followed)
            << c.from << " -> " << c.to;
}

TEST_F(UpdateClientTest, ARedirectToAnotherLoopbackAddressIsRefused) {
    server.serve(
        QStringLiteral("/moved.json"),
        {302,
         {},
         {{"Location",
           QStringLiteral("http://127.0.0.2:%1/update/QSLV.json").arg(server.port()).toLatin1()}},
         {}});
    check(server.url(QStringLiteral("/moved.json")));
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(code, UpdateStatusCode::IncorrectSource);
    EXPECT_TRUE(detail.contains(QStringLiteral("http://127.0.0.2:"))) << detail.toStdString();
    EXPECT_EQ(server.requestCount(kDescriptionPath), 0);
}

TEST_F(UpdateClientTest, RefusesAServerWhoseCertificateIsNotTrusted) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QFile certificate(QStringLiteral(SOLVANE_UPDATE_TEST_DATA "/untrusted-server.pem"));
    QFile key(QStringLiteral(SOLVANE_UPDATE_TEST_DATA "/untrusted-server.key"));
    ASSERT_TRUE(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    tls.setLocalCertificate(QSslCertificate(&certificate));
    tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
    ASSERT_FALSE(tls.localCertificate().isNull());
    ASSERT_FALSE(tls.privateKey().isNull());
    LoopbackHttpServer https(tls);
    https.serve(kDescriptionPath, DescriptionOf(QStringLiteral("1.2"), {}, {}));

    check(https.url(kDescriptionPath));
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(code, UpdateStatusCode::AccessError);
    EXPECT_TRUE(https.requests().empty()); // nothing was asked over the untrusted connection

    // The server itself works: a client that trusts its certificate is answered.
    QNetworkAccessManager trusting;
    QNetworkRequest request(https.url(kDescriptionPath));
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.addCaCertificate(tls.localCertificate());
    request.setSslConfiguration(trust);
    std::unique_ptr<QNetworkReply> reply(trusting.get(request));
    ASSERT_TRUE(WaitFor([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(https.requests().size(), 1u);
}

TEST_F(UpdateClientTest, LogsInWithTheServerUserNameAndPasswordOfTheSettings) {
    server.requireLogIn("updater", "deploy-pw");
    server.serve(kDescriptionPath, DescriptionOf(QStringLiteral("1.2"), {}, {}));

    check(server.url(kDescriptionPath), QStringLiteral("updater"), QStringLiteral("deploy-pw"));
    EXPECT_EQ(outcome, "newer");

    outcome.clear();
    useNewClient();
    check(server.url(kDescriptionPath), QStringLiteral("updater"), QStringLiteral("wrong"));
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(code, UpdateStatusCode::AccessError);

    outcome.clear();
    useNewClient();
    check(server.url(kDescriptionPath));
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(code, UpdateStatusCode::AccessError);
}

TEST_F(UpdateClientTest, GivesUpATransferThatReceivesNothingForTheTimeOut) {
    LoopbackHttpServer::Response stalled;
    stalled.body = DescriptionOf(QStringLiteral("1.2"), {}, {});
    stalled.stallAfter = 10;
    server.serve(kDescriptionPath, stalled);
    client().setTransferTimeout(std::chrono::milliseconds(300));

    check(server.url(kDescriptionPath));
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(code, UpdateStatusCode::AccessError);
    EXPECT_TRUE(detail.contains(QStringLiteral("nothing was received for 0.3 seconds")))
        << detail.toStdString();
}

TEST_F(UpdateClientTest, RefusesADescriptionLargerThanOneMegabyte) {
    server.serve(kDescriptionPath, QByteArray(2 * 1024 * 1024, ' '));
    check(server.url(kDescriptionPath));
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(code, UpdateStatusCode::IncorrectSource);
    EXPECT_TRUE(detail.contains(QStringLiteral("larger than 1 MB")));
}

// A server that sends without end is cut off once more than the limit has
// arrived: the description's 1 MB, the size the description gives a file, and
// 1 MB of an error page too, which the program never reads.
TEST_F(UpdateClientTest, AnAnswerWithoutEndIsCutOffAtItsLimit) {
    const QByteArray chunk(64 * 1024, 'x');
    const QList<PublishedFile> files = {{QStringLiteral("bin/solvane"), QByteArray(1000, 'f')}};
    QString error;
    const UpdateDescription description =
        *ParseUpdateDescription(DescriptionOf(QStringLiteral("1.2"), {}, files), error);
    const struct {
        int status;
        bool download; // the file, not the description
        UpdateStatusCode code;
        const char* detail;
    } cases[] = {
        {200, false, UpdateStatusCode::IncorrectSource, "larger than 1 MB"},
        {404, false, UpdateStatusCode::UpdateNotFound, "the server answered 404 Not Found"},
        {500, false, UpdateStatusCode::AccessError, "answered 500 Internal Server Error"},
        {200, true, UpdateStatusCode::SignatureError, "larger than the update description says"},
    };
    QTemporaryDir temp;
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    for (const auto& c : cases) {
        LoopbackHttpServer endless;
        LoopbackHttpServer::Response answer{c.status, chunk, {}, {}};
        answer.endless = true;
        endless.serve(c.download ? QStringLiteral("/update/bin/solvane") : kDescriptionPath,
                      answer);
        outcome.clear();
        client().setServer({endless.url(kDescriptionPath), {}, {}});
        if (c.download)
            client().download(description.files);
        else
            client().check(QStringLiteral("1.1.0.0"));
        ASSERT_TRUE(WaitFor([&] { return !outcome.isEmpty(); }, 20000)) << c.detail;
        EXPECT_EQ(outcome, "failed") << c.detail;
        EXPECT_EQ(code, c.code) << c.detail;
        EXPECT_TRUE(detail.contains(QString::fromLatin1(c.detail))) << detail.toStdString();
        // The connection is closed: the server stops sending.
        EXPECT_TRUE(WaitFor([&] { return endless.endlessAnswersRunning() == 0; })) << c.detail;
        const qint64 sent = endless.bodyBytesSent();
        QTest::qWait(200);
        EXPECT_EQ(endless.bodyBytesSent(), sent) << c.detail;
        // What crossed before the cut: the limit, the read buffer and what the
        // sockets of the machine hold, far from the gigabytes of a reader that
        // does not stop.
        EXPECT_LT(sent, kMaximumUpdateDescriptionSize + 32 * 1024 * 1024) << c.detail;
        EXPECT_TRUE(QDir(temp.path()).isEmpty()) << c.detail;
    }
    qputenv("TMPDIR", previousTemp);
}

TEST_F(UpdateClientTest, DownloadsTheFilesIntoANewFolderWithProgress) {
    const QList<PublishedFile> files = {
        {QStringLiteral("bin/solvane"), QByteArray(70000, 'p'), true},
        {QStringLiteral("empty.txt"), QByteArray()}};
    check(Publish(server, QStringLiteral("1.2"), {}, files));
    ASSERT_EQ(outcome, "newer");
    QString error;
    const UpdateDescription description =
        *ParseUpdateDescription(DescriptionOf(QStringLiteral("1.2"), {}, files), error);
    QSignalSpy progress(m_client.get(), &UpdateClient::progress);
    // A TMPDIR that names no folder: the download goes to /tmp, never to a
    // folder relative to wherever the program was started.
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", "no-such-relative-folder");

    outcome.clear();
    client().download(description.files);
    ASSERT_TRUE(WaitFor([&] { return !outcome.isEmpty(); }));
    qputenv("TMPDIR", previousTemp);
    ASSERT_EQ(outcome, "downloaded");
    EXPECT_TRUE(downloadFolder.startsWith(QStringLiteral("/tmp/solvane-update-")))
        << downloadFolder.toStdString();
    ASSERT_GE(progress.count(), 1);
    EXPECT_EQ(progress.first().at(0).toString(), "bin/solvane");
    EXPECT_EQ(progress.last().at(2).toLongLong(), 70000);
    EXPECT_EQ(FilesUnder(downloadFolder), QStringList({"bin/solvane", "empty.txt"}));
    EXPECT_EQ(ReadFile(downloadFolder + QStringLiteral("/bin/solvane")), files[0].content);

    // The folder belongs to whoever takes it; the client no longer removes it.
    std::unique_ptr<QTemporaryDir> folder = client().takeDownloadFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->path(), downloadFolder);
    client().cancel();
    EXPECT_TRUE(QFileInfo::exists(downloadFolder));
    folder.reset();
    EXPECT_FALSE(QFileInfo::exists(downloadFolder));
}

TEST_F(UpdateClientTest, AFileMissingOnTheServerIsNotFoundAndLeavesNothing) {
    // Shorter than the server's "not found" page, which must not count as the file.
    const QList<PublishedFile> files = {{QStringLiteral("bin/solvane"), "new"}};
    server.serve(kDescriptionPath, DescriptionOf(QStringLiteral("1.2"), {}, files));
    check(server.url(kDescriptionPath));
    ASSERT_EQ(outcome, "newer");
    QString error;
    const UpdateDescription description =
        *ParseUpdateDescription(DescriptionOf(QStringLiteral("1.2"), {}, files), error);
    QTemporaryDir temp;
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));

    outcome.clear();
    client().download(description.files);
    ASSERT_TRUE(WaitFor([&] { return !outcome.isEmpty(); }));
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(code, UpdateStatusCode::UpdateNotFound) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("/update/bin/solvane"))) << detail.toStdString();
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
    qputenv("TMPDIR", previousTemp);
}

} // namespace
