/*
 * Runs the update check end to end against an HTTPS server on this machine: each Rig builds the
 * server with a canned answer, settings that name it, a fetch given the test certificate or none,
 * and an UpdateCommand with a fixed clock. A check ends with checkFinished carrying a result word
 * of flags and a version, which the tests compare along with the saved settings, any message box
 * shown and the addresses handed to the desktop. An https URL handler records those addresses, and
 * cleanup rejects every box left open so the next test starts with none.
 */
#include "shell/update_command.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTcpServer>
#include <QtTest>
#include <functional>
#include <optional>

#include "network/qt_https_fetch.h"
#include "resources/strings.h"
#include "support/local_https_server.h"
#include "support/main_window_fixture.h"

namespace melvore {

using namespace check_result;
using namespace std::chrono_literals;
using test::LocalHttpsServer;
using test::TestCertificate;

// Keeps the addresses the program asks the desktop to open, in place of a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Each address in the order it was asked for, compared by the tests against the page the check
    // offered.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// The stored version 0x10028 is what the 1.40 row reads back as the same version, so an answer of
// 1.40 counts as unchanged and 1.41 as newer.
SettingsRecord onHost(const QString& host, bool webUpdates = false) {
    SettingsRecord record;
    record.webHost = host.toStdString();
    record.webUpdates = webUpdates;
    record.lastCheckDate = 20240101;
    record.checkIntervalDays = 21;
    record.versionAtLastCheck = 0x10028;
    return record;
}

// A local server with an answer, and the program's update check on settings that name it.
struct Rig {
    // Defaults: the fetch gets the test certificate, automatic checks are off, message boxes get
    // no parent and the fetch keeps its normal timeout.
    struct Options {
        bool trusted = true;
        bool webUpdates = false;
        QWidget* window = nullptr;
        std::chrono::milliseconds timeout = QtHttpsFetch::kTimeout;
    };

    // Members are built in declaration order, so the server exists before its host is read into
    // `before`, and `settings` starts as a copy of `before`.
    Rig(const TestCertificate& identity, const LocalHttpsServer::Answer& answer,
        const Options& options)
        : server(identity),
          before(onHost(server.host(), options.webUpdates)),
          settings(before),
          web(options.trusted ? QList{identity.certificate} : QList<QSslCertificate>{},
              options.timeout),
          updates(settings, web, {{2024, 3, 5}, 9h}, options.window) {
        server.setAnswer(answer);
    }
    // An answer of status 200 with the given body and its last flag clear, on default options.
    Rig(const TestCertificate& identity, const QByteArray& file)
        : Rig(identity, {200, file, false}, {}) {}

    LocalHttpsServer server;
    // Kept unchanged, so a failed check can be shown to leave `settings` exactly as it began.
    const SettingsRecord before;
    Settings settings;
    QtHttpsFetch web;
    UpdateCommand updates;
};

// The whole update check against an HTTPS server on this machine: the program's fetch, its
// schedule and settings, its messages and the download page.
class UpdateCommandTest : public test::MainWindowFixture {
    Q_OBJECT

    std::optional<TestCertificate> m_identity;
    UrlRecorder m_browser;
    static constexpr const char* kPage = "https://daskor.com/Melvore/download.html";

    // The first visible message box among the top-level widgets, or null; the test has no other
    // handle on boxes the check shows.
    static QMessageBox* shownBox() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                return box;
            }
        }
        return nullptr;
    }

    // Runs one check to its end; gives its result word.
    static std::optional<quint32> runToEnd(UpdateCommand& updates, bool startUp, bool force) {
        // The spy exists before the check starts, so a finish emitted during the call is still
        // counted.
        QSignalSpy finished(&updates, &UpdateCommand::checkFinished);
        if (startUp) {
            updates.runStartUpCheck();
        } else if (!updates.runUpdateCheck(force)) {
            return std::nullopt;
        }
        // The check runs on the event loop, so this waits up to 30 seconds for its single finish.
        if (!QTest::qWaitFor([&] { return finished.count() == 1; }, 30'000)) {
            return std::nullopt;
        }
        return finished.at(0).at(0).value<quint32>();
    }

private slots:
    void initTestCase() {
        m_identity = TestCertificate::make();
        QVERIFY2(m_identity, "openssl could not make a test certificate");
        // Routes every https address the desktop is asked to open to m_browser.open, so no browser
        // starts and the address is recorded.
        QDesktopServices::setUrlHandler("https", &m_browser, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }
    void cleanup() {
        // Rejecting hides the box, so the loop ends when no visible box is left.
        while (QMessageBox* box = shownBox()) {
            box->reject();
        }
        m_browser.urls.clear();
    }

    void checkNowOffersTheNewerVersion_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("result");
        QTest::addColumn<QString>("question");
        // The file reads major|minor|page; 1.41 against the stored 1.40 is newer, and the word
        // holds kNewer, kRead and the version 0x10029.
        QTest::newRow("1.41") << QByteArray("1|41|") + kPage << (kNewer | kRead | 0x10029)
                              << "There is an updated version 1.41 of Melvore";
        // A trailing CRLF after the page is accepted, and a change of major version gets its own
        // question.
        QTest::newRow("2.00") << QByteArray("2|00|") + kPage + "\r\n"
                              << (kNewer | kRead | 0x20000)
                              << "There is a new major version 2.00 of Melvore";
    }
    void checkNowOffersTheNewerVersion() {
        QFETCH(QByteArray, file);
        QFETCH(quint32, result);
        QFETCH(QString, question);
        QWidget window;
        Rig::Options options;
        options.window = &window;
        Rig rig(*m_identity, {200, file, false}, options);

        QCOMPARE(runToEnd(rig.updates, false, true), result);
        // A read check saves the clock's day, counts one check and stores the version it read, the
        // bits of the result under kVersionMask.
        QCOMPARE(rig.settings->lastCheckDate, 20240305);
        QCOMPARE(rig.settings->checkCount, 1);
        QCOMPARE(rig.settings->versionAtLastCheck, int(result & kVersionMask));
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        QMessageBox* box = shownBox();
        QVERIFY(box);
        // The box takes the window given in the options as its parent.
        QCOMPARE(box->parentWidget(), &window);
        QVERIFY(box->text().startsWith(question));
        QCOMPARE(box->icon(), QMessageBox::Information);
        // Yes hands the page the file named to the desktop, which the recorder catches.
        box->button(QMessageBox::Yes)->click();
        QCOMPARE(m_browser.urls, QList<QUrl>{QUrl(kPage)});
    }

    void noAnswerNoPage() {
        Rig rig(*m_identity, QByteArray("1|41|") + kPage);
        QVERIFY(runToEnd(rig.updates, false, true));
        QVERIFY(shownBox());
        // No closes the question without asking the desktop for anything.
        shownBox()->button(QMessageBox::No)->click();
        QVERIFY(m_browser.urls.isEmpty());
    }

    void nothingNewerShowsNothing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("result");
        // The same version adds kSameVersion; an older one such as 1.05 gives only kRead and its
        // version; a body without fields is still read but gives no version.
        QTest::newRow("1.40") << QByteArray("1|40|https://daskor.com/")
                              << (kRead | kSameVersion | 0x10028);
        QTest::newRow("1.05") << QByteArray("1|05|https://daskor.com/") << (kRead | 0x10005);
        QTest::newRow("no fields") << QByteArray("Not Found") << kRead;
    }
    void nothingNewerShowsNothing() {
        QFETCH(QByteArray, file);
        QFETCH(quint32, result);
        Rig rig(*m_identity, file);
        QCOMPARE(runToEnd(rig.updates, false, true), result);
        QCOMPARE(rig.settings->checkCount, 1);
        QCOMPARE(shownBox(), nullptr);
    }

    void aFailedCheckIsToldOnlyWhenTheUserAsked_data() {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("startUp");
        QTest::newRow("untrusted certificate, Check Now") << false << QByteArray("1|41|x") << false;
        QTest::newRow("empty file, Check Now") << true << QByteArray() << false;
        QTest::newRow("untrusted certificate, start-up") << false << QByteArray("1|41|x") << true;
    }
    void aFailedCheckIsToldOnlyWhenTheUserAsked() {
        QFETCH(bool, trusted);
        QFETCH(QByteArray, file);
        QFETCH(bool, startUp);
        Rig::Options options;
        options.trusted = trusted;
        options.webUpdates = true;
        Rig rig(*m_identity, {200, file, false}, options);
        // A failed check gives 0 after one connection and leaves the whole settings record as it
        // was.
        QCOMPARE(runToEnd(rig.updates, startUp, true), 0u);
        QCOMPARE(rig.server.connections(), 1);
        QCOMPARE(rig.settings.record(), rig.before);
        // Only a check the user asked for tells of the failure; the start-up check stays silent.
        if (startUp) {
            QCOMPARE(shownBox(), nullptr);
        } else {
            QVERIFY(shownBox());
            QCOMPARE(shownBox()->text(), kTextUnableToCheckForUpdates.source);
        }
    }

    void anUnreachableHostIsAFailure() {
        // Listening on port 0 takes a free port, and closing it at once leaves a local address on
        // which nothing answers.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString host = QString("127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        Settings settings(onHost(host));
        // Default arguments suffice: the connection is refused before any certificate is seen.
        QtHttpsFetch web;
        UpdateCommand updates(settings, web, {{2024, 3, 5}, 9h}, nullptr);
        QCOMPARE(runToEnd(updates, false, true), 0u);
        QVERIFY(shownBox());
        QCOMPARE(shownBox()->text(), kTextUnableToCheckForUpdates.source);
        // A check that never read a file is not counted.
        QCOMPARE(settings->checkCount, 0);
    }

    void opensOnlyAnHttpsDownloadPage_data() {
        QTest::addColumn<QByteArray>("page");
        // None of these is an https address, and the last is empty.
        QTest::newRow("file") << QByteArray("file:///etc/passwd");
        QTest::newRow("plain http") << QByteArray("http://daskor.com/Melvore/");
        QTest::newRow("command") << QByteArray("xterm -e rm -rf ~");
        QTest::newRow("missing") << QByteArray();
    }
    void opensOnlyAnHttpsDownloadPage() {
        QFETCH(QByteArray, page);
        Rig rig(*m_identity, "1|41|" + page);
        QVERIFY(runToEnd(rig.updates, false, true));
        QVERIFY(shownBox());
        // Yes asks for the page, which is refused; the question closes and the refusal appears in
        // a new box, hence the wait.
        shownBox()->button(QMessageBox::Yes)->click();
        QVERIFY(QTest::qWaitFor([] { return shownBox() != nullptr; }));
        QVERIFY(shownBox()->text().startsWith(kTextDownloadPageNotHttps.source));
        QVERIFY(m_browser.urls.isEmpty());
    }

    // An address the desktop cannot open is shown to be typed in, as the text it is.
    void aPageThatDoesNotOpenIsShownAsPlainText() {
        // The address holds markup, which a rich-text box would render instead of showing.
        const QByteArray page = "https://daskor.com/<b>new</b>";
        Rig rig(*m_identity, "1|41|" + page);
        QVERIFY(runToEnd(rig.updates, false, true));
        QVERIFY(shownBox());
        // A handler without its method fails to open, as a browser that does not start.
        QDesktopServices::setUrlHandler("https", &m_browser, "noSuchMethod");
        shownBox()->button(QMessageBox::Yes)->click();
        QDesktopServices::setUrlHandler("https", &m_browser, "open");
        QVERIFY(QTest::qWaitFor([] { return shownBox() != nullptr; }));
        QCOMPARE(shownBox()->text(), kTextPleaseVisit.source + page);
        // Plain text keeps the tags visible, so the address can be typed in as it stands.
        QCOMPARE(shownBox()->textFormat(), Qt::PlainText);
    }

    void checkNowWaitsUnderAWaitCursorOneCheckAtATime() {
        Rig::Options options;
        options.webUpdates = true;
        options.timeout = 300ms;
        // With the answer's third field set and a 300 ms timeout the check is still running during
        // the presses below, and still ends.
        Rig rig(*m_identity, {200, {}, true}, options);
        UpdateCommand& updates = rig.updates;
        QSignalSpy finished(&updates, &UpdateCommand::checkFinished);

        QVERIFY(updates.runUpdateCheck(true));
        // A check the user asked for sets an override wait cursor while it runs.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // A second press hears that the first check is still running.
        for (const auto& press : std::initializer_list<std::function<bool()>>{
                 [&] { return updates.runUpdateCheck(true); },
                 [&] { return updates.goToDownloadPage(); }}) {
            QVERIFY(!press());
            QVERIFY(shownBox());
            QCOMPARE(shownBox()->text(), QString(kTextCheckRunning.source));
            // Accepting closes this box so the next press can show its own.
            shownBox()->accept();
            QVERIFY(QTest::qWaitFor([] { return shownBox() == nullptr; }));
        }
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, 30'000));
        // The finished check restores the cursor.
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // The check at start-up leaves the cursor alone.
        updates.runStartUpCheck();
        // The start-up check is running at once, with no cursor override.
        QVERIFY(updates.running());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 2; }, 30'000));
    }

    void theDownloadButtonOpensTheProductSite() {
        Rig rig(*m_identity, "1|41|https://elsewhere.example/");
        QSignalSpy finished(&rig.updates, &UpdateCommand::checkFinished);
        // Going to the download page runs a check first and ends with one checkFinished.
        QVERIFY(rig.updates.goToDownloadPage());
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, 30'000));
        QCOMPARE(shownBox(), nullptr);  // quiet: an update of 1.x is not told
        // The page opened is built from the host in the settings, not from the page the file
        // names.
        QCOMPARE(m_browser.urls,
                 QList<QUrl>{QUrl(QString("https://%1/Melvore/").arg(rig.server.host()))});
        // This check is not counted in checkCount.
        QCOMPARE(rig.settings->checkCount, 0);
    }

    // The program itself: its check at start-up asks the web only when automatic checks are
    // on. Its fetch does not trust the test's certificate, so a check fails quietly.
    void theProgramChecksAtStartUpOnlyWhenAutomaticChecksAreOn_data() {
        QTest::addColumn<int>("webUpdates");
        QTest::newRow("off, as on a fresh machine") << 0;
        QTest::newRow("on") << 1;
    }
    void theProgramChecksAtStartUpOnlyWhenAutomaticChecksAreOn() {
        QFETCH(int, webUpdates);
        LocalHttpsServer server(*m_identity);
        server.setBody("9|99|https://daskor.com/");
        openSettings();
        // Stored before makeApp so the program reads them as it starts; the old last-check value
        // makes a check due.
        m_storage->setValue("Settings/web_host", server.host());
        m_storage->setValue("Settings/dt_upchk", 19700101);
        // web_updates is written only for the on row; the off row relies on what the program takes
        // when the key is absent.
        if (webUpdates != 0) {
            m_storage->setValue("Settings/web_updates", webUpdates);
        }
        makeApp();
        QSignalSpy finished(&m_app->updates(), &UpdateCommand::checkFinished);
        m_app->window().show();
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, 30'000));
        // Both rows finish with 0: the off row asks nothing, the on row fails as the comment above
        // says.
        QCOMPARE(finished.at(0).at(0).value<quint32>(), 0u);
        QCOMPARE(server.connections(), webUpdates != 0 ? 1 : 0);
        QCOMPARE(shownBox(), nullptr);
        discardAll();
    }
};

}  // namespace melvore

QTEST_MAIN(melvore::UpdateCommandTest)
#include "update_command_qtest.moc"
