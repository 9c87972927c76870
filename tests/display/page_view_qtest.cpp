/*
 * Drives a PageView widget over a Drawing fixture's document and settings. It checks when the view
 * starts painting, how its scroll bars follow the scroll sizes, how keys scroll and when the view
 * returns to the top. The view takes the document and settings at construction and paints once
 * startUp and the document's finishStartUp have run. It learns of changes through updateView,
 * called either directly or from a document subscription. Scroll positions are compared in pixels
 * of a 96 DPI window.
 */
#include <QScrollBar>
#include <QtTest>

#include "display/page_view.h"
#include "draw/drawing_fixture.h"

namespace melvore {

namespace {

// How many pixels of the 96 DPI window a number of logical units takes.
int pixels(int units) {
    // 96 pixels per 1000 logical units, so 3000 units are 288 pixels.
    return scaleRounded(units, 96, 1000);
}

// Stops at the first dark pixel; an empty image has none.
bool anyDark(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class PageViewTest : public QObject {
    Q_OBJECT

private slots:
    void drawsNothingBeforeTheStartUpAndChecksFacesAtIt();
    void scrollBarsFollowTheMode();
    void keysScrollByPageAndLine();
    void anotherChordOrPageStartsAtTheTop();
};

void PageViewTest::drawsNothingBeforeTheStartUpAndChecksFacesAtIt() {
    Drawing drawing(6, false);
    // A face that no list holds, so the test can see it replaced at start-up and not before.
    drawing.settings.change([&](SettingsRecord& r) { r.noteFont = "No Such Face"; });
    PageView view(drawing.doc, drawing.settings);
    QCOMPARE(view.dpiX(), 96);
    QCOMPARE(view.dpiY(), 96);
    view.resize(600, 400);
    QSignalSpy painted(&view, &PageView::firstPainted);
    // Nothing is drawn, and nothing changes, before the document has started up.
    drawing.doc.chooseDirectoryChord(noteBitOf(3), 0, false);
    QVERIFY(!anyDark(view.viewport()->grab().toImage()));
    QCOMPARE(painted.count(), 0);
    QCOMPARE(drawing.settings->noteFont, std::string("No Such Face"));

    // Both startUp and finishStartUp run before the face is replaced and the view paints.
    view.startUp();
    drawing.doc.finishStartUp();
    QCOMPARE(drawing.settings->noteFont, std::string("Times New Roman"));
    QCOMPARE(view.faces().display, std::string("Times New Roman"));
    QVERIFY(anyDark(view.viewport()->grab().toImage()));
    // The second grab repaints, but firstPainted stays at one emission.
    view.viewport()->grab();
    QCOMPARE(painted.count(), 1);
}

void PageViewTest::scrollBarsFollowTheMode() {
    Drawing drawing;
    PageView view(drawing.doc, drawing.settings);
    // Before the first update: 11000 by 120 times the view's first chord size, 50.
    QCOMPARE(view.scrollSizes().total, (LSize{11000, 6000}));
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    drawing.doc.chooseDirectoryChord(noteBitOf(3), 0, false);  // 12 fingerings at u 40
    view.updateView(Change::Chord | Change::Page);
    QCOMPARE(view.scrollSizes().total, (LSize{11000, 4800}));
    const QSize area = view.viewport()->size();
    // The scroll range is the content in pixels less the viewport, never below 0.
    QCOMPARE(view.verticalScrollBar()->maximum(), std::max(0, pixels(4800) - area.height()));
    QCOMPARE(view.horizontalScrollBar()->maximum(), std::max(0, pixels(11000) - area.width()));

    // In fretboard mode the size becomes the fretboard extent at u 40.
    drawing.doc.toggleFretboard();
    view.updateView(Change::Mode);
    QCOMPARE(view.scrollSizes().total, (LSize{9000, 3000}));
    QCOMPARE(view.horizontalScrollBar()->maximum(),
             std::max(0, pixels(9000) - view.viewport()->width()));
    QCOMPARE(view.verticalScrollBar()->maximum(),
             std::max(0, pixels(3000) - view.viewport()->height()));
}

void PageViewTest::keysScrollByPageAndLine() {
    Drawing drawing;
    drawing.settings.change([](SettingsRecord& r) { r.toggleSpan(); });
    drawing.doc.chooseDirectoryChord(noteBitOf(3), 8, false);  // 91 fingerings
    PageView view(drawing.doc, drawing.settings);
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.updateView(Change::Chord);
    QScrollBar* bar = view.verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(&view, Qt::Key_PageDown);
    QCOMPARE(bar->value(), pixels(3000));  // half the first height of 6000
    QTest::keyClick(&view, Qt::Key_Down);
    // A line step is 60 units, a hundredth of 6000.
    QCOMPARE(bar->value(), pixels(3000) + pixels(60));
    QTest::keyClick(&view, Qt::Key_PageUp);
    // PageUp takes off the same 3000 units and leaves the line step.
    QCOMPARE(bar->value(), pixels(60));
}

// The view hears of the document's changes as the main window passes them on.
void PageViewTest::anotherChordOrPageStartsAtTheTop() {
    Drawing drawing(3);
    drawing.settings.change([](SettingsRecord& r) { r.toggleSpan(); });
    PageView view(drawing.doc, drawing.settings);
    // The lambda holds view by reference; watching is declared after view and so is destroyed
    // before it.
    const Subscription watching =
        drawing.doc.subscribe([&view](Change changes) { view.updateView(changes); });
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Moves away from the top and reports whether the vertical bar could move at all, so the later
    // atTheTop checks cannot pass without anything having moved.
    const auto scrollDown = [&view] {
        view.horizontalScrollBar()->setValue(40);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        return view.verticalScrollBar()->value() > 0;
    };
    const auto atTheTop = [&view] {
        return view.horizontalScrollBar()->value() == 0 && view.verticalScrollBar()->value() == 0;
    };

    drawing.doc.acceptNotes(1316, 0, false);  // G7, then C7: pages of nine
    QVERIFY(scrollDown());
    drawing.doc.acceptNotes(1162, 0, false);
    QVERIFY(atTheTop());
    QVERIFY(scrollDown());
    drawing.doc.showNextPage();
    QVERIFY(atTheTop());
    // Back in the history is another chord too; a setting leaves the page where it was.
    QVERIFY(scrollDown());
    drawing.doc.showPreviousChord();
    QVERIFY(atTheTop());
    QVERIFY(scrollDown());
    // A settings change leaves both scroll positions where they were.
    drawing.settings.change([](SettingsRecord& r) { r.noColour = !r.noColour; });
    QVERIFY(!atTheTop());
}

}  // namespace melvore

QTEST_MAIN(melvore::PageViewTest)
#include "page_view_qtest.moc"
