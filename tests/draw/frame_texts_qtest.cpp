#include <QtTest>

#include "draw/drawing_fixture.h"
#include "draw/paint_document.h"
#include "draw/recording_device.h"
#include "music/chord_types.h"

namespace melvore {

namespace {

constexpr int kMajor = 0;
constexpr int kSeventh = 12;
constexpr int kNoteA = 0;
constexpr int kNoteC = 3;

// Cells touching by rounding do not count: a hundredth of a pixel.
constexpr double kTouch = 0.01;

bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > kTouch && both.height() > kTouch;
}

// How a page is drawn: on a screen at 100 % or 150 %, into the page's PDF at 1200 pixels
// to the inch, or on paper at 600.
struct Device {
    int screenDpi;
    int devicePixelsPerInch;
    bool printing;
};

constexpr std::pair<const char*, Device> kDevices[] = {
    {"screen 100 %", {96, 96, false}},
    {"screen 150 %", {144, 96, false}},
    {"PDF", {96, 1200, false}},
    {"paper", {96, 600, true}},
};

// Rows of frames at every size on every device.
void addDevices(const char* what) {
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("device");
    for (const int perRow : {6, 5, 4, 3}) {
        for (int device = 0; device < static_cast<int>(std::size(kDevices)); ++device) {
            QTest::addRow("%s, %d a row, %s", what, perRow, kDevices[device].first)
                << perRow << device;
        }
    }
}

// The texts and rings of the document's page `page` as `device` draws them.
Recording recorded(const Drawing& drawing, const Device& device, int page = 0) {
    RecordingDevice recorder(device.devicePixelsPerInch);
    PaintContext context = drawing.context();
    context.screen.readOnce(device.screenDpi, device.screenDpi);
    context.printing = device.printing;
    context.devicePixelsPerInch = device.devicePixelsPerInch;
    QPainter painter(&recorder);
    paintDocument(painter, context, page);
    painter.end();
    return recorder.recording;
}

QString collisions(const Recording& page) {
    QStringList found;
    const auto& texts = page.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (overlap(texts[i].cell, texts[j].cell)) {
                found << texts[i].text + " into " + texts[j].text;
            }
        }
        for (const QRectF& ring : page.ellipses) {
            if (overlap(texts[i].cell, ring)) {
                found << texts[i].text + " into a ring";
            }
        }
    }
    return found.join(", ");
}

}  // namespace

class FrameTextsTest : public QObject {
    Q_OBJECT

private slots:
    void noteNamesStayInTheirStringSpacing_data();
    void noteNamesStayInTheirStringSpacing();
    void twoTitleLinesFitAboveTheRings_data();
    void twoTitleLinesFitAboveTheRings();
};

void FrameTextsTest::noteNamesStayInTheirStringSpacing_data() {
    addDevices("names");
}

void FrameTextsTest::noteNamesStayInTheirStringSpacing() {
    QFETCH(int, perRow);
    QFETCH(int, device);
    // C seventh spelled with Bb beside E; A major's C# beside E, "Cis" in German; both below
    // the frames and in place of the dots, where "Cis" stands level with the first fret's
    // number; in frames of either hand.
    struct Chord {
        int root;
        int type;
        FlatFlags flats;
    };
    for (const Chord& chord :
         {Chord{kNoteC, kSeventh, kFlatBb}, Chord{kNoteA, kMajor, 0}, Chord{1, kSeventh, 0}}) {
        for (const bool german : {false, true}) {
            for (const int look : {0, 1, 2, 3}) {
                const bool noteFret = (look & 1) != 0;
                const bool leftHanded = (look & 2) != 0;
                Drawing drawing(perRow, false);
                drawing.settings.change([&](SettingsRecord& r) {
                    r.german = german ? 1 : 0;
                    r.noteFret = noteFret;
                    r.leftHanded = leftHanded;
                });
                drawing.doc.finishStartUp();
                drawing.doc.chooseDirectoryChord(noteBitOf(chord.root), chord.type, false);
                drawing.doc.acceptNotes(drawing.doc.noteMask(), chord.flats, 0);
                for (int n = 0; n < drawing.doc.pageCount(); ++n) {
                    const Recording page = recorded(drawing, kDevices[device].second, n);
                    QVERIFY(page.texts.size() > 6);
                    QVERIFY2(
                        collisions(page).isEmpty(),
                        qPrintable(QString::fromStdString(drawing.doc.chordName()) +
                                   (german ? " German" : "") + (noteFret ? " on frets" : "") +
                                   (leftHanded ? " left-handed" : "") + ": " + collisions(page)));
                }
            }
        }
    }
}

void FrameTextsTest::twoTitleLinesFitAboveTheRings_data() {
    addDevices("titles");
}

void FrameTextsTest::twoTitleLinesFitAboveTheRings() {
    QFETCH(int, perRow);
    QFETCH(int, device);
    for (const bool onTop : {true, false}) {
        Drawing drawing(perRow);
        drawing.settings.change([&](SettingsRecord& r) { r.chordTitleTop = onTop; });
        drawing.doc.toggleScratchPad();
        // Open strings throughout, so that every frame has its rings; two full rows.
        ScratchPadEntry entry;
        entry.stringFret = {0, 0, 0, 2, 2, 0};
        entry.showTitle = true;
        entry.upperTitle = "E minor";
        entry.lowerTitle = "open, gy";
        drawing.doc.changeScratchPad([&](ScratchPad& pad) {
            pad.setPageTitle("My chords");
            for (int n = 0; n < 2 * perRow; ++n) {
                QVERIFY(pad.append(entry));
            }
        });
        const Recording page = recorded(drawing, kDevices[device].second);
        const auto count = [&](const QString& text) {
            return std::count_if(page.texts.begin(), page.texts.end(),
                                 [&](const Recording::Text& t) { return t.text == text; });
        };
        QCOMPARE(count("E minor"), 2 * perRow);
        QCOMPARE(count("open, gy"), 2 * perRow);
        QVERIFY2(collisions(page).isEmpty(),
                 qPrintable(QString(onTop ? "on top: " : "below: ") + collisions(page)));
    }
}

}  // namespace melvore

QTEST_MAIN(melvore::FrameTextsTest)
#include "frame_texts_qtest.moc"
