#pragma once

#include <QFile>
#include <QHostAddress>
#include <QMetaObject>
#include <QMutex>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <optional>

namespace melvore::test {

// A self-signed certificate for 127.0.0.1, made by openssl for this run only.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;

    // Nothing when openssl is missing or fails.
    static std::optional<TestCertificate> make() {
        // The folder is removed when make returns, after both files have been read.
        QTemporaryDir dir;
        QProcess openssl;
        openssl.start(
            "openssl",
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
             "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
        // Waits up to 30 seconds, and kills an openssl that is still running before giving up.
        if (!dir.isValid() || !openssl.waitForFinished(30'000) || openssl.exitCode() != 0) {
            openssl.kill();
            return std::nullopt;
        }
        QFile certificateFile(dir.filePath("cert.pem"));
        QFile keyFile(dir.filePath("key.pem"));
        if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        TestCertificate made{QSslCertificate(certificateFile.readAll(), QSsl::Pem),
                             QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem)};
        if (made.certificate.isNull() || made.key.isNull()) {
            return std::nullopt;
        }
        return made;
    }
};

// An HTTPS server on 127.0.0.1 that gives every request the same answer. It runs on a thread
// of its own, so that its work never holds up the event loop of the program under test, and
// stops when it goes.
class LocalHttpsServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool silent = false;  // takes the request and never answers
    };
    // How an answer goes out besides: header lines to add (each ending in "\r\n"), and, when
    // `trickle` is above 0, the body a byte at a time, one each `trickle`.
    struct Delivery {
        QByteArray moreHeaders;
        std::chrono::milliseconds trickle{0};
    };

    explicit LocalHttpsServer(const TestCertificate& identity) {
        // Moved before the thread starts, so the server's signals and slots run on m_thread from
        // then on.
        m_server.moveToThread(&m_thread);
        m_thread.start();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(identity.certificate);
        tls.setPrivateKey(identity.key);
        // The server asks clients for no certificate of their own.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        // Blocks until the server is listening, so port() is already set when the constructor
        // returns; port 0 lets the system pick a free one.
        QMetaObject::invokeMethod(
            &m_server,
            [this, tls] {
                m_server.setSslConfiguration(tls);
                QObject::connect(&m_server, &QSslServer::startedEncryptionHandshake, &m_server,
                                 [this] { ++m_connections; });
                QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, &m_server,
                                 [this] { serveNext(); });
                m_server.listen(QHostAddress::LocalHost, 0);
                m_port = m_server.serverPort();
            },
            Qt::BlockingQueuedConnection);
    }

    ~LocalHttpsServer() {
        // Runs on the server's thread, where the sockets live, and blocks until they are aborted,
        // before the thread is stopped.
        QMetaObject::invokeMethod(
            &m_server,
            [this] {
                m_server.close();
                for (QSslSocket* socket : m_server.findChildren<QSslSocket*>()) {
                    socket->abort();
                }
            },
            Qt::BlockingQueuedConnection);
        // The thread is stopped and joined before any member is destroyed.
        m_thread.quit();
        m_thread.wait();
    }

    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    // Zero when listening failed.
    quint16 port() const { return m_port; }
    QString host() const { return QString("127.0.0.1:%1").arg(m_port); }
    // Connections that began a TLS handshake, whether it succeeded or not.
    int connections() const { return m_connections; }

    void setAnswer(Answer answer) {
        const QMutexLocker lock(&m_mutex);
        m_answer = std::move(answer);
    }

    void setDelivery(Delivery delivery) {
        const QMutexLocker lock(&m_mutex);
        m_delivery = std::move(delivery);
    }

    // An answer with the body given and a status of 200.
    void setBody(const QByteArray& body) { setAnswer({200, body, false}); }

private:
    // Copied under the lock, because setAnswer may run on the test thread at the same moment.
    Answer answer() {
        const QMutexLocker lock(&m_mutex);
        return m_answer;
    }

    Delivery delivery() {
        const QMutexLocker lock(&m_mutex);
        return m_delivery;
    }

    void serveNext() {
        auto* socket = static_cast<QSslSocket*>(m_server.nextPendingConnection());
        if (socket == nullptr) {
            return;
        }
        // Parented to the server, so the destructor finds the socket and it is freed along with
        // the server.
        socket->setParent(&m_server);
        // A single buffer serves all connections and is cleared when each new one arrives.
        m_request.clear();
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            m_request += socket->readAll();
            // Waits for the blank line that ends the headers; any request body goes unread.
            if (!m_request.contains("\r\n\r\n")) {
                return;
            }
            m_request.clear();
            const Answer reply = answer();
            // A silent answer leaves the socket open with no reply until the client gives up or
            // the destructor aborts it.
            if (reply.silent) {
                return;
            }
            const Delivery how = delivery();
            const QByteArray head = QString(
                                        "HTTP/1.1 %1 Status\r\nContent-Type: text/plain\r\n"
                                        "Content-Length: %2\r\nConnection: close\r\n")
                                        .arg(reply.status)
                                        .arg(reply.body.size())
                                        .toLatin1();
            // The extra headers go between the fixed ones and the blank line that ends the head.
            socket->write(head + how.moreHeaders + "\r\n");
            if (how.trickle.count() == 0) {
                socket->write(reply.body);
                socket->disconnectFromHost();
                return;
            }
            // The timer is a child of the socket, so it goes when the socket does.
            auto* clock = new QTimer(socket);
            QObject::connect(clock, &QTimer::timeout, socket,
                             [socket, clock, body = reply.body, sent = qsizetype{0}]() mutable {
                                 if (sent == body.size()) {
                                     clock->stop();
                                     socket->disconnectFromHost();
                                     return;
                                 }
                                 socket->write(body.mid(sent++, 1));
                             });
            clock->start(how.trickle);
        });
    }

    QThread m_thread;
    QSslServer m_server;
    QMutex m_mutex;
    Answer m_answer;
    Delivery m_delivery;
    QByteArray m_request;
    std::atomic<quint16> m_port = 0;
    std::atomic<int> m_connections = 0;
};

}  // namespace melvore::test
