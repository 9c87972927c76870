/*
 * Checks what the clear-diagrams setting changes on a recorded page of six frames to a row, for
 * both hands. Each test records the page through recordedPage with clearDiagrams and leftHanded
 * set, then inspects the recording's texts, lines and ellipses: × marks, lines with a thick pen,
 * the legend and finger-number colours. Expected counts are taken from the document's own
 * voicings, so they follow whatever chord the show function picks.
 */
#include <QtTest>
#include <algorithm>
#include <functional>

#include "draw/recorded_pages.h"
#include "layout/frame_geometry.h"

namespace melvore {

namespace {

// Six frames to a row gives the u 40 that kUnit assumes, which is 3.84 pixels.
constexpr int kPerRow = 6;
// A unit of u in pixels at 96 DPI, at u 40.
constexpr double kUnit = 40 * 96 / 1000.0;
const QString kCross = QString::fromUtf8("\u00D7");

Recording recorded(bool clear, bool leftHanded, const std::function<void(ChordDocument&)>& show) {
    return recordedPage(
        kPerRow,
        [&](SettingsRecord& r) {
            r.clearDiagrams = clear;
            r.leftHanded = leftHanded;
        },
        show);
}

int countTexts(const Recording& recording, const QString& text) {
    return static_cast<int>(
        std::count_if(recording.texts.begin(), recording.texts.end(),
                      [&](const Recording::Text& t) { return t.text == text; }));
}

// Starts at 1e9, so a recording with no lines yields 1e9, and thickLines then finds nothing.
qreal thinnest(const Recording& recording) {
    qreal width = 1e9;
    for (const Recording::Line& line : recording.lines) {
        width = std::min(width, line.penWidth);
    }
    return width;
}

// A thick line has a pen more than twice the thinnest on the page. With a thinnest pen of 1, only
// pens above 2 count. With the setting off, this is expected to be empty.
std::vector<Recording::Line> thickLines(const Recording& recording) {
    std::vector<Recording::Line> thick;
    const qreal thin = thinnest(recording);
    std::copy_if(recording.lines.begin(), recording.lines.end(), std::back_inserter(thick),
                 [&](const Recording::Line& line) { return line.penWidth > 2 * thin; });
    return thick;
}

}  // namespace

class ClearDiagramsTest : public QObject {
    Q_OBJECT

private slots:
    // Off, the page is drawn as ever: the same texts, lines and dots, no × and no thick nut.
    void offDrawsThePageAsEver() {
        // Each check runs for both hands, since mirroring must not add or drop marks.
        for (const bool leftHanded : {false, true}) {
            const Recording off = recorded(false, leftHanded, showCMajor);
            QCOMPARE(countTexts(off, kCross), 0);
            QVERIFY(thickLines(off).empty());
            const Recording on = recorded(true, leftHanded, showCMajor);
            // Turning the setting on keeps every dot and only adds texts, such as the × marks and
            // the legend.
            QCOMPARE(on.ellipses.size(), off.ellipses.size());
            QVERIFY(on.texts.size() > off.texts.size());
        }
    }

    // Each silent string gets a × above the nut; frames from the first fret get a thick nut,
    // the others none; the legend is the page's lowest text.
    void silentStringsNutAndLegend() {
        for (const bool leftHanded : {false, true}) {
            Drawing drawing(kPerRow);
            showCMajor(drawing.doc);
            int silent = 0;
            int fromNut = 0;
            // Tallies the expected × marks and nuts over at most the first 24 voicings: a string
            // counts as silent when stringPlayed rejects its fret.
            for (int i = 0; i < std::min(drawing.doc.voicingCount(), 24); ++i) {
                const Voicing v = drawing.doc.voicing(i);
                silent += static_cast<int>(std::count_if(v.frets.begin(), v.frets.end(),
                                                         [](int f) { return !stringPlayed(f); }));
                fromNut += startsAtNut(v.window) ? 1 : 0;
            }
            const Recording on = recorded(true, leftHanded, showCMajor);
            QCOMPARE(countTexts(on, kCross), silent);
            const std::vector<Recording::Line> nuts = thickLines(on);
            // One thick line per frame whose window starts at the nut, and each must be
            // horizontal.
            QCOMPARE(static_cast<int>(nuts.size()), fromNut);
            for (const Recording::Line& nut : nuts) {
                QCOMPARE(nut.line.y1(), nut.line.y2());
            }
            // The lowest text is the one whose cell top is largest, since y grows downward.
            const auto lowest = std::max_element(
                on.texts.begin(), on.texts.end(),
                [](const auto& a, const auto& b) { return a.cell.top() < b.cell.top(); });
            QVERIFY(lowest->text.startsWith("Black dot"));
            // Each × stands just above a nut, over its run, give or take the × itself.
            for (const Recording::Text& text : on.texts) {
                if (text.text != kCross) {
                    continue;
                }
                QVERIFY(!text.mirrored);
                const double x = text.cell.center().x();
                QVERIFY(std::any_of(on.lines.begin(), on.lines.end(), [&](const auto& l) {
                    // below is the nut's y minus the ×'s bottom. It must lie in [-1, 3u), which is
                    // -1 to 11.52 pixels. The × centre must also fall within 2u (7.68 pixels)
                    // beyond either end of the line.
                    const double below = l.line.y1() - text.cell.bottom();
                    return l.line.y1() == l.line.y2() && below >= -1 && below < 3 * kUnit &&
                           std::min(l.line.x1(), l.line.x2()) - 2 * kUnit < x &&
                           std::max(l.line.x1(), l.line.x2()) + 2 * kUnit > x;
                }));
            }
        }
    }

    // A finger number is written in white inside its dot when on, in black when off.
    void fingerNumbersAreWhiteOnTheirDots() {
        for (const bool clear : {false, true}) {
            // Looks up the first text reading "3" on the G major pad. Its colour flips with the
            // setting, and its centre must lie inside some drawn ellipse either way.
            const Recording pad = recorded(clear, false, showGMajorOnThePad);
            const auto finger = std::find_if(pad.texts.begin(), pad.texts.end(),
                                             [](const auto& t) { return t.text == "3"; });
            QVERIFY(finger != pad.texts.end());
            QCOMPARE(finger->colour, clear ? QColor(Qt::white) : QColor(Qt::black));
            const QPointF centre = finger->cell.center();
            QVERIFY(std::any_of(pad.ellipses.begin(), pad.ellipses.end(),
                                [&](const QRectF& dot) { return dot.contains(centre); }));
        }
    }
};

}  // namespace melvore

QTEST_MAIN(melvore::ClearDiagramsTest)
#include "clear_diagrams_qtest.moc"
