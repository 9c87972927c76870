#include "network/qt_https_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace melvore {

namespace {

constexpr const char* kUserAgent = "Update search";

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRefusal(int status) {
    return status >= 400;
}

EdgeError errorOf(const QNetworkReply& reply) {
    const std::string address = reply.url().toString().toStdString() + ": ";
    if (const int status = statusOf(reply); isRefusal(status)) {
        const QString reason =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return {EdgeErrorKind::HttpStatus,
                address + std::to_string(status) + " " + reason.toStdString()};
    }
    const std::string detail = address + reply.errorString().toStdString();
    if (reply.error() == QNetworkReply::SslHandshakeFailedError) {
        return {EdgeErrorKind::TlsFailure, detail};
    }
    return {EdgeErrorKind::NetworkFailure, detail};
}

EdgeError failureOf(const QNetworkReply& reply, const std::string& reason) {
    return {EdgeErrorKind::NetworkFailure, reply.url().toString().toStdString() + ": " + reason};
}

// The header lines as sent: "name: value" and the line end.
qsizetype headerBytes(const QNetworkReply& reply) {
    qsizetype bytes = 0;
    for (const QNetworkReply::RawHeaderPair& header : reply.rawHeaderPairs()) {
        bytes += header.first.size() + header.second.size() + 4;
    }
    return bytes;
}

// One request: gathers the body up to the limit and answers once.
class Download {
public:
    Download(QNetworkReply* reply, std::size_t maxBytes, HttpsFetch::Done done)
        : m_reply(reply), m_maxBytes(maxBytes), m_done(std::move(done)) {}

    // Takes what has come; once the limit is reached the rest is not fetched.
    void read() {
        // An error page or a redirection's body is not the file: let it pass, so the reply
        // can finish with its status.
        if (const int status = statusOf(*m_reply); status < 200 || status > 299) {
            m_reply->readAll();
            return;
        }
        m_body += m_reply->read(static_cast<qint64>(m_maxBytes - m_body.size())).toStdString();
        if (m_body.size() >= m_maxBytes) {
            end(std::move(m_body));
        }
    }

    // Qt has read the headers: an answer with this many is no version file, whatever they say.
    void headersRead() {
        if (headerBytes(*m_reply) > QtHttpsFetch::kMaxHeaderBytes) {
            end(failureOf(*m_reply, "the answer's headers are too long"));
        }
    }

    void deadlinePassed() { end(failureOf(*m_reply, "the answer took too long")); }

    void finished() {
        if (m_reply->error() != QNetworkReply::NoError || isRefusal(statusOf(*m_reply))) {
            end(errorOf(*m_reply));
            return;
        }
        read();
        end(std::move(m_body));
    }

private:
    void end(Result<std::string> answer) {
        if (!m_done) {
            return;
        }
        const HttpsFetch::Done done = std::move(m_done);
        m_done = nullptr;
        m_reply->disconnect();
        // The rest of a long answer is not wanted; a reply that failed has stopped already.
        if (m_reply->isRunning() && m_reply->error() == QNetworkReply::NoError) {
            m_reply->abort();
        }
        m_reply->deleteLater();
        done(std::move(answer));
    }

    QNetworkReply* m_reply;
    std::size_t m_maxBytes;
    std::string m_body;
    HttpsFetch::Done m_done;
};

}  // namespace

QtHttpsFetch::QtHttpsFetch(const QList<QSslCertificate>& extraAuthorities,
                           std::chrono::milliseconds timeout, std::chrono::milliseconds deadline)
    : m_extraAuthorities(extraAuthorities), m_timeout(timeout), m_deadline(deadline) {}

// Loading the TLS library takes a noticeable time, which only a fetch need wait for.
void QtHttpsFetch::start() {
    if (m_manager != nullptr) {
        return;
    }
    m_manager = std::make_unique<QNetworkAccessManager>();
    m_tls = QSslConfiguration::defaultConfiguration();
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Adding authorities stops Qt from loading the system's on demand: only tests do.
    if (!m_extraAuthorities.isEmpty()) {
        m_tls->addCaCertificates(m_extraAuthorities);
    }
    m_tls->setPeerVerifyMode(QSslSocket::VerifyPeer);
}

QtHttpsFetch::~QtHttpsFetch() {
    if (m_manager == nullptr) {
        return;
    }
    for (QNetworkReply* reply : m_manager->findChildren<QNetworkReply*>()) {
        reply->disconnect();
        reply->abort();
    }
}

void QtHttpsFetch::get(const std::string& url, std::size_t maxBytes, Done done) {
    start();
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    request.setTransferTimeout(static_cast<int>(m_timeout.count()));
    request.setSslConfiguration(*m_tls);
    QNetworkReply* reply = m_manager->get(request);
    reply->setReadBufferSize(static_cast<qint64>(maxBytes) + 1);
    const auto download = std::make_shared<Download>(reply, maxBytes, std::move(done));
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [download] { download->read(); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [download] { download->headersRead(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [download] { download->finished(); });
    // The transfer time-out restarts at every byte: a server that trickles would keep the
    // check, and the wait cursor, alive for as long as it liked.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [download] { download->deadlinePassed(); });
    deadline->start(m_deadline);
}

}  // namespace melvore
