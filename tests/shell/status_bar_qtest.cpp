#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "resources/strings.h"
#include "shell/main_status_bar.h"
#include "shell/screen_scaling.h"
#include "support/main_window_fixture.h"
#include "support/offscreen_screens.h"

using namespace melvore;

namespace {

// A netbook's screen at 150 %: the smallest and densest the window meets.
const QByteArray kScreens = R"([
    {"name": "netbook", "x": 0, "y": 0, "width": 1024, "height": 600, "logicalDpi": 144}])";

const QString kIdlePrompt = "For Help, press F1";
const QString kNoSound = QString(kTextMidiFailed.source) + " no sound output";

QLabel* paneNamed(const QStatusBar& bar, const QString& name) {
    for (QLabel* pane : bar.findChildren<QLabel*>()) {
        if (pane->accessibleName() == name) {
            return pane;
        }
    }
    return nullptr;
}

}  // namespace

// The status bar's panes: a notice has its while in the message pane, and the chord and status
// panes keep their whole text beside a long one.
class StatusBarTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void cleanup() {
        discardAll();
        m_openFailure.reset();
    }

    void aNoticeGivesWayToTheIdlePrompt() {
        QWidget window;
        MainStatusBar bar(&window, std::chrono::milliseconds(50));
        bar.showNotice(kNoSound);
        QCOMPARE(bar.messagePane(), kNoSound);
        QTRY_COMPARE(bar.messagePane(), kIdlePrompt);
        // A screen reader still finds what was said.
        QCOMPARE(paneNamed(bar, "Message")->accessibleDescription(), kNoSound);

        // An empty notice brings the prompt back at once, and no timer takes a later notice
        // away early.
        bar.showNotice(kNoSound);
        bar.showNotice({});
        QCOMPARE(bar.messagePane(), kIdlePrompt);
        bar.showNotice("Midi: The hardware is busy with other data.");
        QTest::qWait(25);
        bar.showNotice(kNoSound);
        QTest::qWait(35);
        QCOMPARE(bar.messagePane(), kNoSound);
        QTRY_COMPARE(bar.messagePane(), kIdlePrompt);
    }

    void theChordAndStatusPanesKeepTheirText() {
        m_openFailure = EdgeError{EdgeErrorKind::MidiFailed, "no sound output"};
        QVERIFY(openWindow());
        m_app->document().acceptNotes(1161, 0, false);  // C6 and Am7: two names
        auto* bar = m_window->findChild<MainStatusBar*>();
        QCOMPARE(bar->messagePane(), kNoSound);
        QVERIFY(m_window->screen()->availableGeometry().contains(m_window->frameGeometry()));
        QTRY_VERIFY(bar->isVisible() && bar->width() <= m_window->width());

        for (const char* name : {"Chord", "Status", "Caps Lock", "Num Lock", "Scroll Lock"}) {
            const QLabel* pane = paneNamed(*bar, name);
            QVERIFY(pane != nullptr);
            // The status bar lays its panes out again when it next handles its events.
            QTRY_VERIFY2(
                pane->contentsRect().width() >= pane->fontMetrics().horizontalAdvance(pane->text()),
                qPrintable(QString("%1: %2").arg(name, pane->text())));
            QVERIFY2(pane->geometry().right() < bar->width(), name);
        }
        QCOMPARE(paneNamed(*bar, "Chord")->text(),
                 QString::fromStdString(m_app->document().chordName()));
        QVERIFY(paneNamed(*bar, "Status")->text().contains("1/"));
    }
};

int main(int argc, char** argv) {
    const melvore::test::OffscreenScreens screens(kScreens);
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    keepScreenPixels();
    QApplication app(argc, argv);
    StatusBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "status_bar_qtest.moc"
