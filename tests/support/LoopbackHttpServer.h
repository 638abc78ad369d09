#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests that need a real server:
// it answers GET requests from a table of paths, records every request, and
// can ask for a log-in, answer with an error, or stop sending half-way through
// a body. It also answers requests sent to it as a proxy (with the whole
// address in the request line), and speaks HTTPS when given a certificate.
// Each answer closes its connection. It runs in the test's own event loop:
// wait with QTest::qWaitFor.

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        // Sends only this many bytes of the body, then nothing more while the
        // connection stays open.
        std::optional<qint64> stallAfter;
        // Sends the body again and again, without a length and without end,
        // as fast as the client takes it, until the client closes the connection.
        bool endless = false;
    };

    struct Request {
        QByteArray method;
        QByteArray target; // as in the request line: a path, or a whole address through a proxy
        QString path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    LoopbackHttpServer() : m_server(std::make_unique<QTcpServer>()) { listen(); }
    // An HTTPS server with the certificate and key of `tls`.
    explicit LoopbackHttpServer(const QSslConfiguration& tls) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(tls);
        m_server = std::move(server);
        m_https = true;
        listen();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    quint16 port() const { return m_server->serverPort(); }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(m_https ? QStringLiteral("https") : QStringLiteral("http"))
                        .arg(port())
                        .arg(path));
    }

    void serve(const QString& path, Response response) { m_responses[path] = std::move(response); }
    void serve(const QString& path, const QByteArray& body) {
        serve(path, Response{200, body, {}, {}});
    }
    // Paths that are not served answer 404, or this status when set.
    void answerEverythingWith(int status) { m_everything = status; }
    // Requests without this Basic log-in are answered 401.
    void requireLogIn(const QByteArray& user, const QByteArray& password) {
        m_logIn = "Basic " + (user + ':' + password).toBase64();
    }

    // As a proxy: requests without this Basic log-in are answered 407.
    void requireProxyLogIn(const QByteArray& user, const QByteArray& password) {
        m_proxyLogIn = "Basic " + (user + ':' + password).toBase64();
    }

    const std::vector<Request>& requests() const { return m_requests; }
    int requestCount(const QString& path) const {
        return static_cast<int>(std::count_if(m_requests.begin(), m_requests.end(),
                                              [&](const Request& r) { return r.path == path; }));
    }
    // Bytes of bodies sent so far.
    qint64 bodyBytesSent() const { return m_bodyBytesSent; }
    // Endless bodies still being sent.
    int endlessAnswersRunning() const { return m_endlessRunning; }

private:
    void listen() {
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            ADD_FAILURE() << "the test server cannot listen: "
                          << m_server->errorString().toStdString();
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(),
                         [this] { accept(); });
    }

    void accept() {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { receive(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void receive(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        m_buffers.remove(socket);
        Request request;
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        request.path = QUrl(QString::fromLatin1(request.target)).path();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] =
                    lines[i].mid(colon + 1).trimmed();
        }
        m_requests.push_back(request);
        respond(socket, responseTo(request));
    }

    Response responseTo(const Request& request) const {
        if (!m_proxyLogIn.isEmpty() && request.headers.value("proxy-authorization") != m_proxyLogIn)
            return {407, "log in", {{"Proxy-Authenticate", "Basic realm=\"proxy\""}}, {}};
        if (!m_logIn.isEmpty() && request.headers.value("authorization") != m_logIn)
            return {401, "log in", {{"WWW-Authenticate", "Basic realm=\"update\""}}, {}};
        if (m_everything)
            return {*m_everything, "failed", {}, {}};
        const auto found = m_responses.find(request.path);
        return found != m_responses.end() ? found->second : Response{404, "not found", {}, {}};
    }

    void respond(QTcpSocket* socket, const Response& response) {
        static const std::map<int, QByteArray> reasons = {
            {200, "OK"},           {302, "Found"},
            {401, "Unauthorized"}, {407, "Proxy Authentication Required"},
            {404, "Not Found"},    {500, "Internal Server Error"}};
        const auto reason = reasons.find(response.status);
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                          (reason != reasons.end() ? reason->second : QByteArray("Status")) +
                          "\r\n";
        if (!response.endless)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Connection: close\r\n";
        for (const auto& [name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        socket->write(head + "\r\n");
        if (response.endless) {
            sendEndlessly(socket, response.body);
            return;
        }
        const QByteArray body =
            response.stallAfter ? response.body.left(*response.stallAfter) : response.body;
        socket->write(body);
        m_bodyBytesSent += body.size();
        if (!response.stallAfter)
            socket->disconnectFromHost();
    }

    // Writes the body again whenever the last copy has left, so that what the
    // server holds stays small and the client sets the pace.
    void sendEndlessly(QTcpSocket* socket, const QByteArray& body) {
        ++m_endlessRunning;
        const auto sendMore = [this, socket, body] {
            if (socket->bytesToWrite() == 0) {
                socket->write(body);
                m_bodyBytesSent += body.size();
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, sendMore);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { --m_endlessRunning; });
        sendMore();
    }

    std::unique_ptr<QTcpServer> m_server;
    int m_endlessRunning = 0;
    bool m_https = false;
    std::map<QString, Response> m_responses;
    std::optional<int> m_everything;
    QByteArray m_logIn;
    QByteArray m_proxyLogIn;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    std::vector<Request> m_requests;
    qint64 m_bodyBytesSent = 0;
};
