/*
 * Runs the window placement and toolbar checks against three offscreen screens described by
 * kScreens, which main sets up before QApplication exists. fittedInto is tested as a pure function
 * on a fixed available area. placeMainWindow is tested with bytes from QMainWindow::saveGeometry,
 * each taken from a window destroyed before the new one is placed. openWindow, m_window and
 * discardAll come from MainWindowFixture, and cleanup discards the fixture's windows after each
 * test function.
 */
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "display/page_view.h"
#include "shell/main_window.h"
#include "shell/screen_scaling.h"
#include "shell/window_placement.h"
#include "support/main_window_fixture.h"
#include "support/offscreen_screens.h"

using namespace melvore;

namespace {

// The primary screen is a dense one; beside it an SXGA and an SVGA screen at 96 DPI.
const QByteArray kScreens = R"([
    {"name": "dense", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 144},
    {"name": "sxga", "x": 1920, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96},
    {"name": "svga", "x": 3200, "y": 0, "width": 800, "height": 600, "logicalDpi": 96}])";

// Returns the screen whose name matches one given in kScreens, or null when no screen has that
// name.
QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

}  // namespace

class WindowPlacementTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    // QtTest calls this after every test function, so a window opened by one test never carries
    // into the next.
    void cleanup() { discardAll(); }

    // Every row is measured against the same area, x 100 to 900 and y 0 to 600. For "too wide, off
    // to the right", the width 1000 shrinks to 800 and x moves from 700 to 100, while y 50 and
    // height 300 already fit. For "below the bottom", the bottom at 650 lies past 600, so the
    // window moves up to y 500 and keeps its size.
    void fittedIntoTheAvailableArea_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("fitted");
        const QRect available(100, 0, 800, 600);
        QTest::newRow("fits already") << QRect(150, 20, 400, 300) << QRect(150, 20, 400, 300);
        QTest::newRow("too big") << QRect(100, 0, 1024, 768) << available;
        QTest::newRow("too wide, off to the right")
            << QRect(700, 50, 1000, 300) << QRect(100, 50, 800, 300);
        QTest::newRow("above and left") << QRect(-50, -40, 200, 100) << QRect(100, 0, 200, 100);
        QTest::newRow("below the bottom") << QRect(200, 550, 200, 100) << QRect(200, 500, 200, 100);
    }

    void fittedIntoTheAvailableArea() {
        QFETCH(QRect, window);
        QFETCH(QRect, fitted);
        // The area here must match the one the data rows were worked out against.
        QCOMPARE(fittedInto(window, QRect(100, 0, 800, 600)), fitted);
    }

    void firstRunOpensMaximisedOnTheScreen() {
        QVERIFY(openWindow());
        MainWindow& window = *m_window;
        QVERIFY(window.isMaximized());
        const QRect available = window.screen()->availableGeometry();
        // The frame, not just the client area, has to lie inside the available area. On failure
        // the message shows the client size.
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QString("%1x%2").arg(window.width()).arg(window.height())));
        // Requires the client width to exceed nine tenths of the available width. The check uses
        // integer arithmetic, so no rounding enters.
        QVERIFY(window.width() * 10 > available.width() * 9);
    }

    // A placement saved on a larger screen, or on one that is gone, still fits.
    void savedPlacementIsFittedToItsScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QRect>("saved");
        // A 1280 by 1024 window saved on the 800 by 600 svga screen cannot fit there. The expected
        // geometry is therefore whatever fittedInto makes of it against that screen's available
        // area.
        QTest::newRow("SXGA window on SVGA") << "svga" << QRect(3210, 10, 1280, 1024);
        QTest::newRow("larger than SXGA") << "sxga" << QRect(1930, 10, 1600, 1100);
        QTest::newRow("fits on SXGA") << "sxga" << QRect(2000, 100, 1024, 768);
    }

    void savedPlacementIsFittedToItsScreen() {
        QFETCH(QString, screen);
        QFETCH(QRect, saved);
        QByteArray placement;
        {
            QMainWindow old;
            old.setScreen(screenNamed(screen));
            old.setGeometry(saved);
            placement = old.saveGeometry();
        }
        QMainWindow window;
        placeMainWindow(window, placement);
        const QRect available = screenNamed(screen)->availableGeometry();
        // A placement that only needed fitting restores as a normal window, not as a maximised
        // one.
        QVERIFY(!window.isMaximized());
        QCOMPARE(window.geometry(), fittedInto(saved, available));
    }

    void aSavedMaximisedWindowIsMaximisedAgain() {
        QByteArray placement;
        {
            QMainWindow old;
            old.setScreen(screenNamed("svga"));
            old.setGeometry(QRect(3300, 50, 400, 300));
            old.showMaximized();
            // Waits until the window is exposed, so its maximised state is in place before
            // saveGeometry records it.
            QVERIFY(QTest::qWaitForWindowExposed(&old));
            placement = old.saveGeometry();
        }
        QMainWindow window;
        placeMainWindow(window, placement);
        QVERIFY(window.isMaximized());
        // Restoring the maximised state puts the window on the svga screen it was saved on,
        // filling that screen's available area.
        QCOMPARE(window.geometry(), screenNamed("svga")->availableGeometry());
    }

    // At 144 DPI the toolbar takes the sizes made for it, in screen pixels.
    void denseScreenGetsItsOwnToolbarSizes() {
        QVERIFY(openWindow());
        MainWindow& window = *m_window;
        // main unsets QT_ENABLE_HIGHDPI_SCALING and calls keepScreenPixels, so the ratio is 1 and
        // the sizes below are screen pixels.
        QCOMPARE(window.devicePixelRatio(), 1.0);
        QCOMPARE(window.findChild<PageView*>()->dpiX(), 144);
        auto* toolBar = window.findChild<QToolBar*>("MainToolBar");
        QCOMPARE(toolBar->iconSize(), QSize(22, 21));
        const QList<QToolButton*> buttons = toolBar->findChildren<QToolButton*>();
        // Only visible buttons are counted and size-checked, and exactly 20 of them must be shown.
        int shown = 0;
        for (const QToolButton* button : buttons) {
            if (button->isVisible()) {
                QCOMPARE(button->size(), QSize(29, 27));
                ++shown;
            }
        }
        QCOMPARE(shown, 20);
    }
};

int main(int argc, char** argv) {
    // Qt reads the screen setup and the scaling variable when the application is created, so both
    // must be settled before QApplication is constructed. screens stays alive for the whole run.
    const melvore::test::OffscreenScreens screens(kScreens);
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    keepScreenPixels();
    QApplication app(argc, argv);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_placement_qtest.moc"
