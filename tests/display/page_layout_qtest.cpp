/*
 * Checks how chord cells are laid out on a page in logical units and how large the scrolled area
 * is for each display. pageLayout sets the grid from the frame unit u, and chordsOnPage and
 * cellOrigin use that grid to pick and place a page's chords. The extent functions give scroll
 * sizes, which a ScreenDpi then scales by dpi/96 on each axis. The page width is 11000 units
 * throughout.
 */
#include <QtTest>

#include "display/page_layout.h"

namespace melvore {

char* toString(const LSize& size) {
    return QTest::toString(QString("%1 x %2").arg(size.cx).arg(size.cy));
}

// Printed half open, since the range holds first and stops before end.
char* toString(const ChordRange& range) {
    return QTest::toString(QString("[%1, %2)").arg(range.first).arg(range.end));
}

namespace {

// Takes separate horizontal and vertical DPI so the two axes can be checked to scale apart;
// readOnce keeps the first reading and enabled turns scaling on.
ScreenDpi screenAt(int dpiX, int dpiY) {
    ScreenDpi screen;
    screen.readOnce(dpiX, dpiY);
    screen.enabled = true;
    return screen;
}

}  // namespace

class PageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void layoutPerFrameUnit_data();
    void layoutPerFrameUnit();
    void chordsOfAPage();
    void cellsFillRowsOfN();
    void scrollSizes();
    void scrollSizesScaleOnScreen();
};

void PageLayoutTest::layoutPerFrameUnit_data() {
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("perPage");
    // Each row count is the most 44u cells that fit in 11000 units: at u 50, 5 * 2200 = 11000,
    // while 6 would need 13200. A page holds that count squared.
    QTest::newRow("40") << 40 << 6 << 36;
    QTest::newRow("50") << 50 << 5 << 25;
    QTest::newRow("60") << 60 << 4 << 16;
    QTest::newRow("80") << 80 << 3 << 9;
}

void PageLayoutTest::layoutPerFrameUnit() {
    QFETCH(int, u);
    QFETCH(int, perRow);
    QFETCH(int, perPage);
    const PageLayout layout = pageLayout(u, false);
    QCOMPARE(layout.chordsPerRow, perRow);
    QCOMPARE(layout.chordsPerPage, perPage);
    QCOMPARE(layout.cellPitch(), 44 * u);
    QCOMPARE(layout.rowPitch, 52 * u);
    // The true flag widens the row pitch from 52u to 60u.
    QCOMPARE(pageLayout(u, true).rowPitch, 60 * u);
}

void PageLayoutTest::chordsOfAPage() {
    const PageLayout at80 = pageLayout(80, false);
    // Page 16 of nine chords each starts at 144 and is stopped by the 150 chords.
    QCOMPARE(chordsOnPage(150, 16, at80, false), (ChordRange{144, 150}));
    QCOMPARE(chordsOnPage(150, 0, at80, false), (ChordRange{0, 9}));
    const PageLayout at40 = pageLayout(40, false);
    QCOMPARE(chordsOnPage(37, 0, at40, false), (ChordRange{0, 36}));
    QCOMPARE(chordsOnPage(37, 1, at40, false), (ChordRange{36, 37}));
    QCOMPARE(chordsOnPage(0, 0, at40, false), (ChordRange{0, 0}));
    // A page past the end is empty, but it starts at 2 * 36 = 72, not at the chord count.
    QCOMPARE(chordsOnPage(37, 2, at40, false), (ChordRange{72, 72}));
    // On screen the scratch pad shows all its chords at any size.
    QCOMPARE(chordsOnPage(36, 0, pageLayout(80, true), true), (ChordRange{0, 36}));
    QCOMPARE(chordsOnPage(20, 0, pageLayout(80, true), true), (ChordRange{0, 20}));
}

void PageLayoutTest::cellsFillRowsOfN() {
    const PageLayout at40 = pageLayout(40, false);
    QCOMPARE(cellOrigin(0, at40), (LPoint{0, 0}));
    // Cells are 44u = 1760 apart across and 52u = 2080 apart down, filled row by row, so index 6
    // starts the second row.
    QCOMPARE(cellOrigin(5, at40), (LPoint{5 * 1760, 0}));
    QCOMPARE(cellOrigin(6, at40), (LPoint{0, 2080}));
    QCOMPARE(cellOrigin(35, at40), (LPoint{5 * 1760, 5 * 2080}));
    // 36 scratch pad entries at u 80: 12 rows of 3.
    const PageLayout pad80 = pageLayout(80, true);
    // Index 35 is row 11, column 2, with cells 3520 wide and rows 60u = 4800 apart.
    QCOMPARE(cellOrigin(35, pad80), (LPoint{2 * 3520, 11 * 4800}));
}

void PageLayoutTest::scrollSizes() {
    const ScreenDpi at96 = screenAt(96, 96);
    const ScrollSizes initial = initialScrollSizes(50, at96);
    // The starting height is 120 times the size, 6000 at 50; a page is half of it, and a line is a
    // hundredth of each side.
    QCOMPARE(initial.total, (LSize{11000, 6000}));
    QCOMPARE(initial.page, (LSize{11000, 3000}));
    QCOMPARE(initial.line, (LSize{110, 60}));

    // The fretboard extent grows in step with u: doubling u doubles both sides.
    QCOMPARE(fretboardExtent(40, at96), (LSize{9000, 3000}));
    QCOMPARE(fretboardExtent(80, at96), (LSize{18000, 6000}));

    // Each 120u of height holds two rows of chords, 12 at u 40 and 10 at u 50, so the 13th or 11th
    // chord doubles it; 150 chords stop at three steps.
    QCOMPARE(chordDisplayExtent(40, 0, at96), (LSize{11000, 4800}));
    QCOMPARE(chordDisplayExtent(40, 12, at96), (LSize{11000, 4800}));
    QCOMPARE(chordDisplayExtent(40, 13, at96), (LSize{11000, 9600}));
    QCOMPARE(chordDisplayExtent(50, 10, at96), (LSize{11000, 6000}));
    QCOMPARE(chordDisplayExtent(50, 11, at96), (LSize{11000, 12000}));
    QCOMPARE(chordDisplayExtent(40, 150, at96), (LSize{11000, 14400}));

    // The scratch pad counts a step of 125u, or 127u with the flag false, for every two rows, with
    // at least one step: 36 chords at u 80 make 12 rows and six steps.
    QCOMPARE(scratchPadExtent(40, 0, true, at96), (LSize{11000, 125 * 40}));
    QCOMPARE(scratchPadExtent(40, 13, true, at96), (LSize{11000, 2 * 125 * 40}));
    QCOMPARE(scratchPadExtent(80, 36, false, at96), (LSize{11000, 6 * 127 * 80}));
}

void PageLayoutTest::scrollSizesScaleOnScreen() {
    const ScreenDpi wide = screenAt(144, 120);
    // x scales by 144/96 = 1.5 and y by 120/96 = 1.25.
    QCOMPARE(fretboardExtent(40, wide), (LSize{13500, 3750}));
    // The height is limited before it is scaled.
    QCOMPARE(chordDisplayExtent(40, 150, wide), (LSize{16500, 18000}));
    QCOMPARE(initialScrollSizes(50, wide).line, (LSize{165, 75}));
    QCOMPARE(headerAt(40, wide), (LPoint{1800, 50}));
    // The header area starts at the header's x and adds the given width and height unscaled.
    QCOMPARE(headerArea(true, 40, LSize{3000, 300}, wide), (LRect{1800, 100, 4800, 400}));
}

}  // namespace melvore

QTEST_MAIN(melvore::PageLayoutTest)
#include "page_layout_qtest.moc"
