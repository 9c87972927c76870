#include <QtTest>
#include <utility>
#include <vector>

#include "display/page_view.h"
#include "support/main_window_fixture.h"

using namespace melvore;

namespace {

constexpr NoteBit kRootE = 128;

// The viewport pixel of a point `x` and `y` frame units into the first frame, at 96 DPI.
QPoint inFirstFrame(double x, double y, int u) {
    return {static_cast<int>(x * u * 96 / 1000), static_cast<int>(y * u * 96 / 1000)};
}

}  // namespace

// Clicks on the window's chord frames strum through the program's MIDI output.
class PlaybackTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    std::vector<std::pair<int, int>> clickFirstFrame(Qt::MouseButton button, QPoint at) {
        m_midi->calls.clear();
        QTest::mouseClick(m_window->view()->viewport(), button, {}, at);
        std::vector<std::pair<int, int>> notes;
        for (const TimedNote& note : m_midi->playedNotes()) {
            notes.emplace_back(note.note, note.delayMs);
        }
        return notes;
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { discardAll(); }

    void startUpOpensTheDeviceAndSendsTheInstrument() {
        using Call = RecordingMidiOut::Call;
        QCOMPARE(m_midi->calls,
                 (std::vector<Call>{{Call::Kind::Open, 0}, {Call::Kind::SetProgram, 25}}));
    }

    void aClickOnTheOpenEMajorFrameStrumsItsStrings() {
        ChordDocument& doc = m_app->document();
        doc.chooseDirectoryChord(kRootE, 0, false);
        const int u = doc.frameUnit();
        const QPoint body = inFirstFrame(20, 40, u);
        using Notes = std::vector<std::pair<int, int>>;
        QCOMPARE(clickFirstFrame(Qt::LeftButton, body),
                 (Notes{{40, 0}, {47, 30}, {52, 60}, {56, 90}, {59, 120}, {64, 150}}));
        QCOMPARE(clickFirstFrame(Qt::RightButton, body),
                 (Notes{{64, 0}, {59, 30}, {56, 60}, {52, 90}, {47, 120}, {40, 150}}));
        // In the first fret space, on the 1st string's column: the strum starts at it.
        const QPoint firstString = inFirstFrame(33, 24, u);
        QCOMPARE(clickFirstFrame(Qt::LeftButton, firstString), (Notes{{64, 150}}));
        QCOMPARE(clickFirstFrame(Qt::RightButton, firstString),
                 (Notes{{59, 30}, {56, 60}, {52, 90}, {47, 120}, {40, 150}}));
        // Above the frames nothing plays.
        QVERIFY(clickFirstFrame(Qt::LeftButton, inFirstFrame(20, 10, u)).empty());
    }

    void theFretboardPlaysNothing() {
        ChordDocument& doc = m_app->document();
        doc.chooseDirectoryChord(kRootE, 0, false);
        doc.toggleFretboard();
        QVERIFY(clickFirstFrame(Qt::LeftButton, inFirstFrame(20, 40, doc.frameUnit())).empty());
    }
};

QTEST_MAIN(PlaybackTest)
#include "playback_qtest.moc"
