/*
 * Runs the Qt HTTPS fetch against a local HTTPS server whose certificate the test makes and
 * normally passes in as the one to trust. Each test sets what the server answers and how it sends
 * it, starts one fetch, and spins the event loop until the callback delivers a result. It then
 * checks either the bytes read or the kind of error. The cases cover a plain read, byte limits,
 * HTTP and certificate failures, a closed port, a silent server, a slow trickle, oversized headers
 * and a fetcher destroyed mid-request.
 */
#include "network/qt_https_fetch.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>
#include <optional>

#include "support/local_https_server.h"

namespace melvore {

using test::LocalHttpsServer;
using test::TestCertificate;

// The fetch against a real HTTPS server on this machine, with a certificate the test trusts.
class QtHttpsFetchTest : public QObject {
    Q_OBJECT

    std::optional<TestCertificate> m_identity;

    // The result only ever arrives through the callback, so it is caught in a local while qWaitFor
    // runs the event loop; nullopt means nothing came within 30 seconds.
    static std::optional<Result<std::string>> fetchAndWait(HttpsFetch& web, const QString& url,
                                                           std::size_t maxBytes = 511) {
        std::optional<Result<std::string>> answer;
        web.fetch(url.toStdString(), maxBytes,
                  [&](Result<std::string> fetched) { answer = std::move(fetched); });
        // Far beyond the fetch's own time-out: a fetch that never answers fails here.
        if (!QTest::qWaitFor([&] { return answer.has_value(); }, 30'000)) {
            return std::nullopt;
        }
        return answer;
    }

    // The kind of error a fetch ended with; nothing when it gave a file or no answer at all.
    static std::optional<EdgeErrorKind> failureOf(
        const std::optional<Result<std::string>>& answer) {
        // No answer and success both map to nullopt, so comparing against an error kind fails in
        // either case.
        if (!answer || answer->ok()) {
            return std::nullopt;
        }
        return answer->error().kind;
    }

    static QString versionFile(const LocalHttpsServer& server) {
        return QString("https://%1/Melvore/curver.txt").arg(server.host());
    }

private slots:
    void initTestCase() {
        // If initTestCase fails, QtTest runs no further tests, so the later dereferences of
        // m_identity never see an empty value.
        m_identity = TestCertificate::make();
        QVERIFY2(m_identity, "openssl could not make a test certificate");
    }

    void fetchesTheFileFromTheServer() {
        LocalHttpsServer server(*m_identity);
        server.setBody("1|41|https://daskor.com/Melvore/\r\n");
        QtHttpsFetch web({m_identity->certificate});
        const auto answer = fetchAndWait(web, versionFile(server));
        QVERIFY(answer);
        QVERIFY(answer->ok());
        QCOMPARE(answer->value(), "1|41|https://daskor.com/Melvore/\r\n");
        // A single fetch opens exactly one connection to the server.
        QCOMPARE(server.connections(), 1);
    }

    void readsOnlyTheBytesAskedFor_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("600 bytes") << 600;
        QTest::newRow("8 MB") << 8 * 1024 * 1024;
    }
    void readsOnlyTheBytesAskedFor() {
        QFETCH(int, size);
        LocalHttpsServer server(*m_identity);
        // The body is exactly size bytes long: a five-byte prefix plus size - 5 filler bytes.
        const QByteArray body = "1|41|" + QByteArray(size - 5, 'x');
        server.setBody(body);
        QtHttpsFetch web({m_identity->certificate});
        const auto answer = fetchAndWait(web, versionFile(server));
        QVERIFY(answer);
        QVERIFY(answer->ok());
        // Whatever the body's size, the answer is its first 511 bytes, the limit fetchAndWait
        // passes by default; the 8 MB row checks this for a body far past it.
        QCOMPARE(answer->value(), body.left(511).toStdString());
    }

    void failsWithWhatWentWrong_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("kind");
        QTest::newRow("not found") << 404 << true << int(EdgeErrorKind::HttpStatus);
        QTest::newRow("server error") << 500 << true << int(EdgeErrorKind::HttpStatus);
        QTest::newRow("untrusted certificate") << 200 << false << int(EdgeErrorKind::TlsFailure);
    }
    void failsWithWhatWentWrong() {
        QFETCH(int, status);
        QFETCH(bool, trusted);
        QFETCH(int, kind);
        LocalHttpsServer server(*m_identity);
        // The last field is false here and true in the tests where the server never answers.
        server.setAnswer({status, "1|41|https://daskor.com/", false});
        // With an empty trust list the server's own certificate is not accepted, which gives
        // TlsFailure in the third row.
        QtHttpsFetch web(trusted ? QList{m_identity->certificate} : QList<QSslCertificate>{});
        const auto answer = fetchAndWait(web, versionFile(server));
        QCOMPARE(failureOf(answer), EdgeErrorKind(kind));
        // In every failing row the error's detail begins with the requested URL.
        QVERIFY(answer->error().detail.find(versionFile(server).toStdString()) == 0);
    }

    void failsWhenNoServerListens() {
        QTcpServer closed;
        // Port 0 lets the system pick a free port; closing it at once leaves a port with nothing
        // listening on it.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        QtHttpsFetch web;
        const auto answer = fetchAndWait(web, QString("https://127.0.0.1:%1/x").arg(port));
        QCOMPARE(failureOf(answer), EdgeErrorKind::NetworkFailure);
    }

    void givesUpOnAServerThatNeverAnswers() {
        LocalHttpsServer server(*m_identity);
        server.setAnswer({200, {}, true});
        // The 300 ms passed here bounds the wait on a server that takes the request but never
        // answers, far below fetchAndWait's 30 s.
        QtHttpsFetch web({m_identity->certificate}, std::chrono::milliseconds(300));
        const auto answer = fetchAndWait(web, versionFile(server));
        QCOMPARE(failureOf(answer), EdgeErrorKind::NetworkFailure);
    }

    void givesUpOnAServerThatTricklesPastTheDeadline() {
        LocalHttpsServer server(*m_identity);
        // Each byte of the body comes well within the stall time-out; the whole body takes
        // sixteen seconds.
        server.setBody(QByteArray(200, 'x'));
        server.setDelivery({{}, std::chrono::milliseconds(80)});
        // Each 80 ms gap stays under the first limit of 1 000 ms, so ending the fetch falls to the
        // second limit of 1 500 ms. The 5 s bound shows it ended long before the 16 s the whole
        // body needs.
        QtHttpsFetch web({m_identity->certificate}, std::chrono::milliseconds(1'000),
                         std::chrono::milliseconds(1'500));
        QElapsedTimer clock;
        clock.start();
        const auto answer = fetchAndWait(web, versionFile(server));
        QCOMPARE(failureOf(answer), EdgeErrorKind::NetworkFailure);
        QVERIFY2(clock.elapsed() < 5'000, QByteArray::number(clock.elapsed()));
    }

    void refusesHeadersBeyondTheirLimit_data() {
        QTest::addColumn<int>("headerBytes");
        QTest::addColumn<bool>("read");
        QTest::newRow("just under 64 KiB") << 60 * 1024 << true;
        QTest::newRow("over 64 KiB") << 66 * 1024 << false;
    }
    void refusesHeadersBeyondTheirLimit() {
        QFETCH(int, headerBytes);
        QFETCH(bool, read);
        QByteArray headers;
        // Each filler line adds a little over 1 000 bytes, so the loop stops at the first line
        // that takes the headers to or past headerBytes.
        for (int line = 0; headers.size() < headerBytes; ++line) {
            headers +=
                "X-Filler-" + QByteArray::number(line) + ": " + QByteArray(1000, 'a') + "\r\n";
        }
        LocalHttpsServer server(*m_identity);
        server.setBody("1|41|");
        server.setDelivery({headers, {}});
        QtHttpsFetch web({m_identity->certificate});
        const auto answer = fetchAndWait(web, versionFile(server));
        QVERIFY(answer);
        QCOMPARE(answer->ok(), read);
        if (!read) {
            // Headers over the limit must fail as a network failure, not as an HTTP status.
            QCOMPARE(failureOf(answer), EdgeErrorKind::NetworkFailure);
        }
    }

    void aFetchStillUnderWayEndsSilentlyWithTheFetcher() {
        LocalHttpsServer server(*m_identity);
        server.setAnswer({200, {}, true});
        bool answered = false;
        {
            QtHttpsFetch web({m_identity->certificate});
            web.fetch(versionFile(server).toStdString(), 511,
                      [&](Result<std::string>) { answered = true; });
            // Waiting for the connection makes sure the fetcher is destroyed while its request is
            // open, not before the request starts.
            QVERIFY(QTest::qWaitFor([&] { return server.connections() == 1; }, 10'000));
        }
        // Running the event loop briefly after destruction gives any late callback the chance to
        // fire; none may.
        QTest::qWait(50);
        QVERIFY(!answered);
    }
};

}  // namespace melvore

// Runs the tests with a core application and no GUI, which is enough for the event loop that
// qWaitFor spins.
QTEST_GUILESS_MAIN(melvore::QtHttpsFetchTest)
#include "qt_https_fetch_qtest.moc"
