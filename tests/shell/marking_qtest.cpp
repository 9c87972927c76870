/*
 * Drives the main window through the fixture with simulated mouse and key events. It checks the
 * document's mark, whether the copy and scratch pad commands are enabled, the order of scratch pad
 * entries, MIDI playing and the clipboard image. Click positions are computed in frame units
 * through inCell from the document's current page layout, so they follow the cells rather than
 * fixed pixels. Each test gets its window from init and the fixture's discardAll in cleanup.
 */
#include <QClipboard>
#include <QtTest>

#include "dialogs/entry_attributes_dialog.h"
#include "display/page_view.h"
#include "resources/strings.h"
#include "shell/command_table.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;

namespace {

// Root argument passed to chooseDirectoryChord; the tests expect it to bring up twelve C major
// fingerings, six to a row.
constexpr NoteBit kRootC = 8;

bool isDark(QRgb pixel) {
    // Splits qGray's 0 to 255 range at its midpoint: 127 and below count as dark, so inverted
    // white paper reads dark and plain paper reads light.
    return qGray(pixel) < 128;
}

// The viewport pixel `x` and `y` frame units into the cell at `row` and `column`, at 96 DPI.
QPoint inCell(int row, int column, double x, double y, const PageLayout& layout) {
    // Frame units along the row are the offset inside the cell plus one cell pitch per column;
    // rows step down by rowPitch the same way.
    const double units = x * layout.u + column * layout.cellPitch();
    const double down = y * layout.u + row * layout.rowPitch;
    // Converts thousandths of an inch to pixels at 96 per inch and truncates: 1000 units give
    // pixel 96, and 1010 units give 96 as well.
    return {static_cast<int>(units * 96 / 1000), static_cast<int>(down * 96 / 1000)};
}

// The number of pixels whose grey differs by more than a trace between two pictures.
int differingPixels(const QImage& copied, const QImage& drawn) {
    // Only `copied` is converted; `drawn` is read as given and must be at least as large as
    // `copied`, since every pixel of `copied` is looked up in it.
    const QImage a = copied.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // A grey difference of up to 2 is ignored, which absorbs faint antialiasing shades; a
            // difference of 3 counts.
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(drawn.pixel(x, y))) > 2 ? 1 : 0;
        }
    }
    return differing;
}

}  // namespace

// Marking with the mouse and the keys in the window, and the commands on the mark.
class MarkingTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    ChordDocument& doc() { return m_app->document(); }
    QWidget* viewport() { return m_window->view()->viewport(); }
    // Recomputed on each call from the document's current frame unit and view mode, so positions
    // follow a switch to the scratch pad.
    PageLayout layout() { return pageLayout(doc().frameUnit(), doc().scratchPadMode()); }

    // Press, a move to the midpoint, a move to the target, then release, so the view sees motion
    // between press and release and the drag ends exactly at `to`.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport(), (from + to) / 2);
        QTest::mouseMove(viewport(), to);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    }

    std::vector<std::string> titles() {
        std::vector<std::string> result;
        for (const ScratchPadEntry& entry : doc().scratchPad().entries()) {
            result.push_back(entry.upperTitle);
        }
        return result;
    }

    // Appends `count` entries titled "0", "1", … with the same fingering to whatever the pad
    // holds, then runs the Scratch Pad command to show them.
    void showScratchPadOf(int count) {
        doc().changeScratchPad([count](ScratchPad& pad) {
            for (int i = 0; i < count; ++i) {
                ScratchPadEntry entry;
                entry.stringFret = {0, 1, 0, 2, 3, 21};
                entry.upperTitle = std::to_string(i);
                pad.append(entry);
            }
        });
        m_window->runCommand(cmd::kScratchPad);
    }

private slots:
    void init() {
        QVERIFY(openWindow());
        // The tests aim at fixed pixels such as (200, 300) and (400, 2), so the window gets one
        // size before each test.
        m_window->resize(1200, 900);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanup() { discardAll(); }

    void aRubberBandMarksWholeFramesShownInverted() {
        doc().chooseDirectoryChord(kRootC, 0, false);  // 12 fingerings, six to a row
        QVERIFY(!m_window->action(cmd::kCopy)->isEnabled());
        // 37 and 60 frame units into cell (0, 0); dragging from there back to (2, 2) draws the
        // band up and to the left.
        const QPoint beyondFirstFrame = inCell(0, 0, 37, 60, layout());
        drag(beyondFirstFrame, {2, 2});
        // The mark comes back with its corners ordered, top-left first, although the drag went
        // from lower right to upper left.
        QCOMPARE(doc().markRect(), (LRect{2, 2, beyondFirstFrame.x(), beyondFirstFrame.y()}));
        // Only frame 0 is covered, and the mark reports it as that one whole frame.
        QCOMPARE(doc().markedFrames().positions, std::vector<int>{0});
        QVERIFY(m_window->action(cmd::kCopy)->isEnabled());
        QVERIFY(m_window->action(cmd::kCopyToScratchPad)->isEnabled());
        const QImage shown = viewport()->grab().toImage();
        // The grab is taken after marking: (5, 5) lies in the band and must be dark, while (200,
        // 300) lies outside and keeps the light paper.
        QVERIFY(isDark(shown.pixel(5, 5)));       // white paper, inverted
        QVERIFY(!isDark(shown.pixel(200, 300)));  // outside the mark
        QVERIFY(m_window->view()->accessibleDescription().endsWith(", 1 marked"));

        // A press outside the mark clears it; a band of 14 pixels marks nothing.
        drag({400, 2}, {414, 16});
        // The 14 by 14 band marks nothing, and its press outside the earlier mark has cleared that
        // mark, so Copy is disabled again.
        QVERIFY(!doc().somethingMarked());
        QVERIFY(!m_window->action(cmd::kCopy)->isEnabled());
        // One pixel wider, 15 by 14, the band does mark, so here the width alone passing 14 is
        // enough.
        drag({400, 2}, {415, 16});
        QVERIFY(doc().somethingMarked());
    }

    void aPressThatPlaysStartsNoRubberBand() {
        doc().chooseDirectoryChord(kRootC, 0, false);
        // Cleared so that playedNotes reflects only this press.
        m_midi->calls.clear();
        // The press lands 20 and 40 units into frame 0, which plays the fingering; the drag that
        // follows to (600, 500) must not start a band.
        drag(inCell(0, 0, 20, 40, layout()), {600, 500});
        QVERIFY(!m_midi->playedNotes().empty());
        QVERIFY(!doc().somethingMarked());
    }

    void aMarkedBlockOfEntriesIsDraggedToItsPlace() {
        // Five entries titled 0 to 4 fill cells 0 to 4 of row 0, and cell 5 stays empty.
        showScratchPadOf(5);
        // Marks the frames of cells 1 and 2, entries "1" and "2".
        doc().setMark(frameBlockMark({0, 1, 0, 2}, layout(), ScreenDpi{}), ScreenDpi{});
        QVERIFY(m_window->action(cmd::kCutFromScratchPad)->isEnabled());
        // Taking out "1" and "2" leaves 0, 3, 4; dropping on cell 4, which holds "4", puts the
        // block before it, giving 0, 3, 1, 2, 4.
        drag(inCell(0, 1, 20, 40, layout()), inCell(0, 4, 20, 40, layout()));
        QCOMPARE(titles(), (std::vector<std::string>{"0", "3", "1", "2", "4"}));
        QVERIFY(!doc().somethingMarked());
        QVERIFY(m_midi->playedNotes().empty());  // the press dragged, it did not play

        // Dropped on the empty cell after the last entry, the block goes to the end.
        doc().setMark(frameBlockMark({0, 0, 0, 1}, layout(), ScreenDpi{}), ScreenDpi{});
        drag(inCell(0, 0, 20, 40, layout()), inCell(0, 5, 20, 40, layout()));
        // Removing them leaves 1, 2, 4, and the drop past the last entry appends them.
        QCOMPARE(titles(), (std::vector<std::string>{"1", "2", "4", "0", "3"}));

        // Without a mouse: a block marked by keys goes to the start or the end.
        m_window->view()->setFocus();
        // The two Shift+Right presses leave entry "2" marked, as the order after Alt+End shows.
        QTest::keyClick(m_window->view(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(m_window->view(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(m_window->view(), Qt::Key_End, Qt::AltModifier);
        QCOMPARE(titles(), (std::vector<std::string>{"1", "4", "0", "3", "2"}));
        QTest::keyClick(m_window->view(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(m_window->view(), Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
        // The mark left by Shift+Right and then Ctrl+Shift+Right changes nothing on Alt+Home.
        QTest::keyClick(m_window->view(), Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(titles(), (std::vector<std::string>{"1", "4", "0", "3", "2"}));
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(m_window->view(), Qt::Key_Right, Qt::ShiftModifier);
        }
        // After three more Shift+Right presses, only "0" moves, and it moves to the front.
        QTest::keyClick(m_window->view(), Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(titles(), (std::vector<std::string>{"0", "1", "4", "3", "2"}));
    }

    void aDoubleClickJustAboveAnEntryOpensItsAttributes() {
        showScratchPadOf(3);
        // Counts attributesRequested; the signal's first argument is the index of the entry asked
        // for.
        QSignalSpy asked(m_window->view(), &PageView::attributesRequested);
        const melvore::test::NextDialog opened([](QDialog& dialog) {
            return qobject_cast<EntryAttributesDialog*>(&dialog) != nullptr;
        });
        // 12 units down in cell 1 lies above the entry's strings and still asks for entry 1.
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, inCell(0, 1, 20, 12, layout()));
        QVERIFY(opened.passed());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), 1);
        // Cell 3 lies past the three entries, so this double click asks for nothing.
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, inCell(0, 3, 20, 12, layout()));
        QCOMPARE(asked.count(), 1);  // the empty cell after the last entry
        // Right of a frame, short of the next one's strings: no frame's.
        const melvore::test::NextDialog unexpected([](QDialog&) { return false; });
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, inCell(0, 0, 40, 12, layout()));
        QCOMPARE(asked.count(), 1);
    }

    void theAttributesCommandSaysHowToMarkAnEntry() {
        showScratchPadOf(3);
        // A 600 by 20 mark across the top covers no whole frame, yet the command stays enabled and
        // answers with a message box.
        doc().setMark({0, 0, 600, 20}, ScreenDpi{});  // above the frames
        QVERIFY(m_window->action(cmd::kScratchPadAttributes)->isEnabled());
        const melvore::test::NextDialog told([](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            // Compared against the source text of the string resource.
            return box != nullptr && box->text() == kTextMarkWholeChordToEdit.source;
        });
        m_window->runCommand(cmd::kScratchPadAttributes);
        QVERIFY(told.passed());
    }

    void theKeysMarkFramesAndCopyThemToTheScratchPad() {
        doc().chooseDirectoryChord(kRootC, 0, false);
        m_window->view()->setFocus();
        // Ctrl+A marks all twelve fingerings.
        QTest::keyClick(m_window->view(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(doc().markedFrames().positions.size(), 12u);
        QTest::keyClick(m_window->view(), Qt::Key_Right, Qt::ShiftModifier);
        // The first Shift+Right narrows the mark to frame 0.
        QCOMPARE(doc().markedFrames().positions, std::vector<int>{0});
        QTest::keyClick(m_window->view(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(m_window->view(), Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
        // With six frames to a row, Ctrl+Shift+Down from frame 1 adds frame 7 directly below it: 1
        // + 6 = 7.
        QCOMPARE(doc().markedFrames().positions, (std::vector<int>{1, 7}));
        QTest::keyClick(m_window->view(), Qt::Key_R, Qt::ControlModifier);
        // Ctrl+R puts the two marked frames on the empty pad, titled by chord name and a count.
        QCOMPARE(titles(), (std::vector<std::string>{"C major_1", "C major_2"}));
        QTest::keyClick(m_window->view(), Qt::Key_Space, Qt::ControlModifier);
        // Ctrl+Space takes the pad from two entries to four.
        QCOMPARE(doc().scratchPad().count(), 4);
    }

    void copyToClipboardPutsThePictureOfTheMarkedArea() {
        doc().chooseDirectoryChord(kRootC, 0, false);
        // Grabbed before marking, so it shows the frames as drawn, not inverted.
        const QImage page = viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A QRect built from two corners includes both, so its width is the pixel distance plus
        // one.
        const QRect area(QPoint(2, 2), inCell(1, 1, 37, 60, layout()));
        drag(area.topLeft(), area.bottomRight());
        // Two rows and two columns of a six-to-a-row page give frames 0, 1, 6 and 7.
        QCOMPARE(doc().markedFrames().positions, (std::vector<int>{0, 1, 6, 7}));
        // Cleared first so that an image left from before cannot satisfy the checks.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_window->view(), Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        // The copy spans the distance the mouse moved: with corners (2, 2) and (x, y) it is x − 2
        // wide, one less than area.width().
        QCOMPARE(copied.size(), QSize(area.width() - 1, area.height() - 1));
        // The frames as the window drew them, not inverted; a shade of antialiasing may differ
        // where the window's edge cut a circle.
        int dark = 0;
        for (int y = 0; y < copied.height(); ++y) {
            for (int x = 0; x < copied.width(); ++x) {
                dark += isDark(copied.pixel(x, y)) ? 1 : 0;
            }
        }
        QVERIFY(dark > 1000);  // four frames' lines, dots and names
        // Every pixel of the copy matches the unmarked page at the same place, within the grey
        // tolerance of differingPixels.
        QCOMPARE(differingPixels(copied, page.copy(QRect(area.topLeft(), copied.size()))), 0);
    }
};

QTEST_MAIN(MarkingTest)
#include "marking_qtest.moc"
