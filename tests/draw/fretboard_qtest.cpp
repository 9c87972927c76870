/*
 * Tests the fretboard view by drawing it to SVG through the Drawing fixture and reading back its
 * text elements in the order they were written. It checks which note names, string labels and fret
 * numbers appear with no chord, that a chosen chord leaves only its own notes named, where two of
 * those names stand, and that a tuning line ends the page only on paper for tunings other than
 * standard.
 */
#include <QtTest>

#include "draw/drawing_fixture.h"
#include "draw/fretboard.h"

namespace melvore {

namespace {

// Counts the texts that equal any entry of wanted. Names are compared whole, so "C" does not match
// "C#".
int countOf(const std::vector<DrawnText>& texts, const QStringList& wanted) {
    return static_cast<int>(std::count_if(
        texts.begin(), texts.end(), [&](const DrawnText& t) { return wanted.contains(t.text); }));
}

// The twelve note names spelled with sharps from A. Index 3 is C, which is why noteBitOf(3) is C
// major below.
const QStringList kNoteNames = {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};

}  // namespace

class FretboardTest : public QObject {
    Q_OBJECT

private slots:
    void everyNoteIsNamedWithoutAChord_data();
    void everyNoteIsNamedWithoutAChord();
    void aChordNamesOnlyItsNotes();
    void tuningLineOnlyOnPaperForOtherTunings_data();
    void tuningLineOnlyOnPaperForOtherTunings();
};

// 96 names match six strings times the open place plus frets 1 to 15. 90 matches six times frets
// up to 14, agreeing with each row's last fret number.
void FretboardTest::everyNoteIsNamedWithoutAChord_data() {
    QTest::addColumn<int>("chordsPerRow");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("lastNumber");
    QTest::newRow("u 40") << 6 << 96 << "15.";
    QTest::newRow("u 80") << 3 << 90 << "14.";
}

void FretboardTest::everyNoteIsNamedWithoutAChord() {
    QFETCH(int, chordsPerRow);
    QFETCH(int, names);
    QFETCH(QString, lastNumber);
    Drawing drawing(chordsPerRow);
    drawing.doc.toggleFretboard();
    const std::vector<DrawnText> texts = drawing.texts();
    QCOMPARE(countOf(texts, kNoteNames), names);
    QCOMPARE(countOf(texts, {"1st", "2nd", "3rd", "4th", "5th", "6th"}), 6);
    // Text order follows drawing order: the open 1st string's E comes first and the 6th string's
    // label comes last.
    QCOMPARE(texts.back().text, QString("6th"));
    QVERIFY(countOf(texts, {lastNumber}) == 1);
    // Neither a "0." nor a fret beyond the last one is numbered.
    QCOMPARE(countOf(texts, {"0.", "16."}), 0);
    QCOMPARE(texts.front().text, QString("E"));  // the open 1st string
    QCOMPARE(texts.front().colour, QString("#808000"));
}

void FretboardTest::aChordNamesOnlyItsNotes() {
    Drawing drawing;
    drawing.doc.toggleFretboard();
    drawing.doc.chooseDirectoryChord(noteBitOf(3), 0, false);  // C major
    const std::vector<DrawnText> texts = drawing.texts();
    QCOMPARE(countOf(texts, kNoteNames), countOf(texts, {"C", "E", "G"}));
    // E on the open 1st string, C at the 1st fret of the 2nd (the only chord note there).
    QCOMPARE(texts[0].text, QString("E"));
    // x is the text's rounded left edge. 18u at u 40 is 720 twips-like units scaled by 96/1000,
    // about 69 pixels. The first fret column at 30u is about 115 pixels.
    QCOMPARE(texts[0].x, scaleRounded(18 * 40, 96, 1000));
    QCOMPARE(texts[1].text, QString("1."));
    const int firstFret = scaleRounded(30 * 40, 96, 1000);
    QStringList atFirstFret;
    for (const DrawnText& text : texts) {
        // Collects note names standing exactly at the first fret's x. Only C is expected there.
        if (text.x == firstFret && kNoteNames.contains(text.text)) {
            atFirstFret << text.text;
        }
    }
    QCOMPARE(atFirstFret, QStringList{"C"});
    // The chord's name stands above the board in black.
    QCOMPARE(texts.back().text, QString("C major"));
    QCOMPARE(texts.back().colour, QString("#000000"));
}

void FretboardTest::tuningLineOnlyOnPaperForOtherTunings_data() {
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QString>("line");
    // Open E's G# is expected as Ab. Standard tuning, and any tuning on screen, draw no line.
    QTest::newRow("open D") << "Open D" << true << "Tuning: Open D (D A D F# A D)";
    QTest::newRow("G# as a flat") << "Open E" << true << "Tuning: Open E (E B E Ab B E)";
    QTest::newRow("unnamed") << "DADGAD" << true << "Tuning: D A D G A D";
    QTest::newRow("standard") << "Standard" << true << "";
    QTest::newRow("on screen") << "Open D" << false << "";
}

void FretboardTest::tuningLineOnlyOnPaperForOtherTunings() {
    QFETCH(QString, tuning);
    QFETCH(bool, printing);
    QFETCH(QString, line);
    Drawing drawing;
    drawing.doc.toggleFretboard();
    if (tuning == "DADGAD") {
        drawing.doc.setTuning({{32, 1, 1024, 32, 1, 32}, {62, 57, 55, 50, 45, 38}});
    } else {
        // Looks the name up in kNamedTunings. A name with no match leaves the document's tuning as
        // it was.
        for (const NamedTuning& named : kNamedTunings) {
            if (tuning == named.name) {
                drawing.doc.setTuning(named.tuning);
            }
        }
    }
    PaintContext context = drawing.context();
    context.printing = printing;
    // The printing flag decides whether the line is drawn; the 600 DPI is the same in every row.
    context.devicePixelsPerInch = 600;
    const std::vector<DrawnText> texts = textsIn(svgOf(context));
    // With a line expected, it is the last text drawn. Otherwise the 6th string's label stays
    // last.
    QCOMPARE(texts.back().text, line.isEmpty() ? QString("6th") : line);
    if (!line.isEmpty()) {
        // The drawn line must match tuningLineText for the same document.
        QCOMPARE(QString::fromStdString(tuningLineText(drawing.doc)), line);
    }
}

}  // namespace melvore

QTEST_MAIN(melvore::FretboardTest)
#include "fretboard_qtest.moc"
