/*
 * Qt tests of the drawn chord page. A Drawing fixture renders the document to an image and to a
 * list of drawn texts with their colours. The tests check the header, frames, note name colours,
 * dots and rings, German names and note name mode, paging, and scratch pad frames. Helpers count
 * frames by their fret numbers, scan pixels for white or dark, and map logical positions to
 * pixels.
 */
#include <QtTest>

#include "draw/chord_page.h"
#include "draw/drawing_fixture.h"
#include "layout/frame_geometry.h"
#include "music/chord_types.h"

namespace melvore {

namespace {

constexpr int kMajor = 0;
constexpr int kNoteC = 3;

QStringList textsOf(const std::vector<DrawnText>& texts) {
    QStringList list;
    for (const DrawnText& text : texts) {
        list << text.text;
    }
    return list;
}

// The frames a page drew: one number of the first fret each.
int framesDrawn(const std::vector<DrawnText>& texts) {
    // Only texts made wholly of digits count; names and titles contain letters.
    static const QRegularExpression number("^\\d+$");
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) {
        return number.match(t.text).hasMatch();
    }));
}

bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isWhite(image.pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// The darkest pixel along a short piece of a row.
int darkestAlong(const QImage& image, int fromX, int toX, int y) {
    int darkest = 255;
    for (int x = fromX; x <= toX; ++x) {
        darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

// Device pixels of a logical position at 96 DPI.
QPoint pixelOf(LPoint point) {
    // For example, x = 1480 gives 1480 × 96 / 1000 = 142.08, rounded to 142.
    return QPoint(scaleRounded(point.x, 96, 1000), scaleRounded(point.y, 96, 1000));
}

}  // namespace

class ChordDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void anEmptyChordDisplayDrawsNothing();
    void aPageShowsHeaderFramesAndColouredNames();
    void dotsAreFilledAndOpenStringsAreRings_data();
    void dotsAreFilledAndOpenStringsAreRings();
    void noColourDrawsEveryNameBlack();
    void germanNamesAndNoteNameMode();
    void laterPagesHoldTheRest();
    void scratchPadFramesCarryTitlesMarksAndFingers();
};

void ChordDrawingTest::anEmptyChordDisplayDrawsNothing() {
    Drawing drawing;
    QVERIFY(allWhite(drawing.image()));
    // kAllNotes yields no fingerings, so nothing is drawn, not even a header.
    drawing.doc.acceptNotes(kAllNotes, 0, 0);  // no fingerings at all
    QVERIFY(drawing.texts().empty());
    QVERIFY(allWhite(drawing.image()));
}

void ChordDrawingTest::aPageShowsHeaderFramesAndColouredNames() {
    Drawing drawing;
    drawing.doc.chooseDirectoryChord(noteBitOf(kNoteC), kMajor, false);
    const std::vector<DrawnText> texts = drawing.texts();
    QVERIFY(textsOf(texts).contains("C major"));
    // One frame for each fingering.
    QCOMPARE(framesDrawn(texts), drawing.doc.voicingCount());
    // The first fingering, x 3 2 0 1 0 from the 6th string, starts at the first fret.
    QCOMPARE(texts.front().text, QString("E"));
    // The chord's three notes each have their own colour; every other text, including the header
    // and fret numbers, is black.
    const std::map<QString, QString> colours = {
        {"C", "#800080"}, {"E", "#808000"}, {"G", "#808080"}};
    for (const DrawnText& text : texts) {
        if (colours.count(text.text) != 0) {
            QCOMPARE(text.colour, colours.at(text.text));
        } else {
            QCOMPARE(text.colour, QString("#000000"));
        }
    }
}

void ChordDrawingTest::dotsAreFilledAndOpenStringsAreRings_data() {
    QTest::addColumn<int>("graphx");
    // Both dot modes must give filled dots and ring-shaped open strings.
    QTest::newRow("plain dots") << 16;
    QTest::newRow("smooth dots") << 32;
}

void ChordDrawingTest::dotsAreFilledAndOpenStringsAreRings() {
    QFETCH(int, graphx);
    Drawing drawing(6, false);
    drawing.settings.change([&](SettingsRecord& r) { r.graphx = static_cast<DotMode>(graphx); });
    drawing.doc.finishStartUp();
    drawing.doc.chooseDirectoryChord(noteBitOf(kNoteC), kMajor, false);
    const QImage image = drawing.image();
    ScreenDpi at96;
    at96.enabled = true;

    // The 2nd string at the first fret.
    const LRect fretted = dotRect({0, 0}, 40, 1, 1, at96);
    const QPoint filledCentre =
        pixelOf({(fretted.left + fretted.right) / 2, (fretted.top + fretted.bottom) / 2});
    QVERIFY(isDark(image.pixel(filledCentre)));

    // The open 1st string: white inside, a dark edge.
    const LRect open = dotRect({0, 0}, 40, 0, 0, at96);
    const QPoint ringCentre = pixelOf({(open.left + open.right) / 2, (open.top + open.bottom) / 2});
    QVERIFY(isWhite(image.pixel(ringCentre)));
    const int left = pixelOf({open.left, 0}).x();
    // Just left of the ring's edge, some pixel is darker than grey 96: the ring's outline.
    QVERIFY(darkestAlong(image, left - 1, left + 2, ringCentre.y()) < 96);

    // The silent 6th string has no mark above the nut.
    const LRect silent = dotRect({0, 0}, 40, 5, 0, at96);
    const QPoint silentCentre =
        pixelOf({(silent.left + silent.right) / 2, (silent.top + silent.bottom) / 2});
    // Thirteen pixels across the place a ring would stand are all pure white.
    QCOMPARE(darkestAlong(image, silentCentre.x() - 6, silentCentre.x() + 6, silentCentre.y()),
             255);
}

void ChordDrawingTest::noColourDrawsEveryNameBlack() {
    Drawing drawing(6, false);
    drawing.settings.change([&](SettingsRecord& r) { r.noColour = 1; });
    drawing.doc.finishStartUp();
    drawing.doc.chooseDirectoryChord(noteBitOf(kNoteC), kMajor, false);
    const std::vector<DrawnText> texts = drawing.texts();
    QVERIFY(textsOf(texts).contains("G"));
    for (const DrawnText& text : texts) {
        QCOMPARE(text.colour, QString("#000000"));
    }
    // Not a coloured pixel on the page.
    const QImage image = drawing.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Red, green and blue are equal, so every pixel is a grey.
            QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
        }
    }
}

void ChordDrawingTest::germanNamesAndNoteNameMode() {
    Drawing drawing(6, false);
    drawing.settings.change([&](SettingsRecord& r) { r.german = 1; });
    drawing.settings.change([&](SettingsRecord& r) { r.noteFret = 1; });
    drawing.doc.finishStartUp();
    drawing.doc.acceptNotes(noteBitOf(1) | noteBitOf(5) | noteBitOf(8), kFlatBb, 0);  // Bb D F
    const std::vector<DrawnText> texts = drawing.texts();
    const QStringList names = textsOf(texts);
    // German naming writes Bb as B.
    QVERIFY(names.contains("B"));
    QVERIFY(!names.contains("Bb"));
    // Names stand in the frames only, one for each played string.
    int played = 0;
    for (int row = 0; row < drawing.doc.voicingCount(); ++row) {
        for (const std::uint8_t fret : drawing.doc.voicing(row).frets) {
            played += stringPlayed(fret) ? 1 : 0;
        }
    }
    // One header, one fret number per frame and one name per played string, and no other text.
    QCOMPARE(static_cast<int>(texts.size()), 1 + drawing.doc.voicingCount() + played);
    // No dots in this mode: the 1st string's first fret space of the first frame is empty.
    const QImage image = drawing.image();
    QVERIFY(isWhite(image.pixel(pixelOf({1440 + 40, 880 + 80}))));
}

void ChordDrawingTest::laterPagesHoldTheRest() {
    Drawing drawing;
    drawing.settings.change(
        [](SettingsRecord& r) { r.toggleSpan(); });  // regular span: C ninth has 91 fingerings
    drawing.doc.chooseDirectoryChord(noteBitOf(kNoteC), 8, false);
    // 91 fingerings at 36 a page fill pages 0 and 1 and leave 19 for the last.
    QCOMPARE(drawing.doc.voicingCount(), 91);
    drawing.doc.showLastPage();
    const std::vector<DrawnText> texts = drawing.texts();
    QCOMPARE(framesDrawn(texts), 91 - 72);
    QVERIFY(textsOf(texts).contains(QString::fromStdString(drawing.doc.chordName())));

    // At size 3 a page holds 9. After nine steps the tenth page is still full, and the last page
    // keeps 91 - 90 = 1.
    drawing.doc.setChordSize(3);
    for (int page = 0; page < 9; ++page) {
        drawing.doc.showNextPage();
    }
    QCOMPARE(framesDrawn(drawing.texts()), 9);
    drawing.doc.showLastPage();
    QCOMPARE(framesDrawn(drawing.texts()), 1);
}

void ChordDrawingTest::scratchPadFramesCarryTitlesMarksAndFingers() {
    Drawing drawing;
    // The colour set as 0x0000FF is drawn as #ff0000, so the stored value keeps red in its low
    // byte.
    drawing.settings.change([&](SettingsRecord& r) { r.scratchPadTitleFont.colour = 0x0000FF; });
    drawing.doc.toggleScratchPad();
    ScratchPadEntry entry;
    entry.stringFret = {3, 5, 21, 21, 0, 5};  // strings 0..5
    entry.baseFret = 3;
    entry.showTitle = true;
    entry.upperTitle = "Cmaj";
    // Too long even in the small type the titles take at six frames to a row.
    const QString tooLong = "a title far too long for the frame, in any type the frame can hold";
    entry.lowerTitle = tooLong.toStdString();
    // X on the silent 3rd string and the fretted 6th, thumb on the 1st, 6 on the 2nd.
    entry.fingerWord = (1u << 2) | (1u << 5) | (5u << 6) | (6u << 9);
    drawing.doc.changeScratchPad([&](ScratchPad& pad) {
        pad.setPageTitle("My chords");
        QVERIFY(pad.append(entry));
    });
    const PaintContext context = drawing.context();

    // The SVG keeps texts as elements, so titles and marks can be found as strings.
    const QString svg = svgOf(context);
    const auto drawn = [&](const QString& text) { return svg.contains(">" + text + "</text>"); };
    QVERIFY(drawn("Cmaj"));
    QVERIFY(svg.contains("<text fill=\"#ff0000\""));
    QVERIFY(!drawn(tooLong));
    // The long lower title is cut short and ends in three dots.
    QVERIFY(svg.contains(QRegularExpression(">a title[^<]*\\.\\.\\.</text>")));
    QVERIFY(drawn("My chords"));
    QVERIFY(drawn("T"));
    // One X for each of the two flagged strings.
    QCOMPARE(svg.count(">X</text>"), 2);
    QVERIFY(drawn("3"));

    // pageTitle off hides the pad's page title, and showTitle off hides the entry's upper title.
    drawing.settings.change([&](SettingsRecord& r) { r.pageTitle = 0; });
    drawing.doc.changeScratchPad([&](ScratchPad& pad) {
        pad.clear();
        entry.showTitle = false;
        QVERIFY(pad.append(entry));
    });
    const QString plain = svgOf(context);
    QVERIFY(!plain.contains(">My chords</text>"));
    QVERIFY(!plain.contains(">Cmaj</text>"));
}

}  // namespace melvore

QTEST_MAIN(melvore::ChordDrawingTest)
#include "chord_drawing_qtest.moc"
