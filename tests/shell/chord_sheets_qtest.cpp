/*
 * Checks chord sheet export and ChordPro import through the real main window. Exported MusicXML is
 * parsed by a small QXmlStreamReader reader: readScore walks parts and measures, readHarmony fills
 * one Measure per measure, and pitch and readFrame read the nested parts. The results are compared
 * with expected roots and kinds, and with notesOf, which rebuilds frame notes from a scratch-pad
 * entry using sheetPlayed and sheetFinger. Each test opens a window in init and discards it in
 * cleanup. putOnPad loads entries before an export, and NextDialog, DialogSteps, chooseFile and
 * okAfter answer the dialogs a command opens, in order.
 */
#include <QFile>
#include <QMessageBox>
#include <QXmlStreamReader>
#include <QtTest>

#include "document/chord_sheet_commands.h"
#include "document/html_page_commands.h"
#include "files/chord_sheet.h"
#include "scratchpad/pad_entries.h"
#include "shell/command_table.h"
#include "support/file_dialog_steps.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::chooseFile;
using melvore::test::DialogSteps;
using melvore::test::NextDialog;

namespace {

constexpr std::uint16_t kX = 21;
constexpr NoteMask kCMajor = 1160;

// One <frame-note> as read.
struct FrameNote {
    // The string number as written in the file, counted from 1; notesOf writes index + 1 so the
    // two agree.
    int string = 0;
    int fret = 0;
    QString fingering;

    // The defaulted equality compares string, fret and fingering, so QCOMPARE on two note lists
    // checks them element by element and in order.
    bool operator==(const FrameNote&) const = default;
};

// What a <measure> of the score says, as QXmlStreamReader reads it.
struct Measure {
    // Counts every <harmony> in the measure. Root, kind, bass and frame fields are overwritten by
    // each harmony, so callers require exactly one before trusting the other fields.
    int harmonies = 0;
    QString root;  // step, then "#" or "b" for an alter of 1 or -1
    QString kind;
    QString kindText;
    QString bass;
    int frameStrings = 0;
    int frameFrets = 0;
    // Stays 1 when the frame has no <first-fret> element.
    int firstFret = 1;
    // Notes are appended in document order, across all frames of the measure.
    QList<FrameNote> notes;
};

// Reads the children of a <root> or <bass> element named with the given prefix. For example,
// "root" with root-step F and root-alter 1 gives "F#". An alter text of "1" appends "#", and any
// other alter text appends "b". Returns an empty string when there is no step, and consumes
// everything up to the parent's end tag.
QString pitch(QXmlStreamReader& xml, const QString& part) {
    QString step;
    while (xml.readNextStartElement()) {
        if (xml.name() == part + "-step") {
            step = xml.readElementText();
        } else if (xml.name() == part + "-alter") {
            step += xml.readElementText() == "1" ? "#" : "b";
        } else {
            xml.skipCurrentElement();
        }
    }
    return step;
}

// A <first-fret> element replaces the default of 1. Elements it does not know are skipped whole,
// so the reader ends on the frame's end tag.
void readFrame(QXmlStreamReader& xml, Measure& measure) {
    while (xml.readNextStartElement()) {
        if (xml.name() == u"frame-strings") {
            measure.frameStrings = xml.readElementText().toInt();
        } else if (xml.name() == u"frame-frets") {
            measure.frameFrets = xml.readElementText().toInt();
        } else if (xml.name() == u"first-fret") {
            measure.firstFret = xml.readElementText().toInt();
        } else if (xml.name() == u"frame-note") {
            FrameNote note;
            while (xml.readNextStartElement()) {
                // The text is read before the name is tested. After readElementText the reader
                // sits on the end tag, which still carries the element's name, so every child is
                // consumed, including unknown ones, without a separate skip.
                const QString text = xml.readElementText();
                if (xml.name() == u"string") {
                    note.string = text.toInt();
                } else if (xml.name() == u"fret") {
                    note.fret = text.toInt();
                } else if (xml.name() == u"fingering") {
                    note.fingering = text;
                }
            }
            measure.notes.append(note);
        } else {
            xml.skipCurrentElement();
        }
    }
}

void readHarmony(QXmlStreamReader& xml, Measure& measure) {
    // The count is raised before anything is read, so a harmony with no known children still
    // counts.
    ++measure.harmonies;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"root") {
            measure.root = pitch(xml, "root");
        } else if (xml.name() == u"bass") {
            measure.bass = pitch(xml, "bass");
        } else if (xml.name() == u"kind") {
            // The attribute must be read before readElementText, because afterwards the reader is
            // on the end tag and the attributes are gone.
            measure.kindText = xml.attributes().value("text").toString();
            measure.kind = xml.readElementText();
        } else if (xml.name() == u"frame") {
            readFrame(xml, measure);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// The measures of a score; none and a warning when it is no well-formed MusicXML partwise
// score.
QList<Measure> readScore(const QByteArray& text) {
    QXmlStreamReader xml(text);
    QList<Measure> measures;
    // The root element must be score-partwise with a version attribute of exactly "4.0". Any other
    // root or version gives an empty list.
    if (!xml.readNextStartElement() || xml.name() != u"score-partwise" ||
        xml.attributes().value("version") != u"4.0") {
        qWarning() << "no MusicXML 4.0 score";
        return {};
    }
    while (xml.readNextStartElement()) {
        // Only <part> children of the score are walked; everything else is skipped whole.
        if (xml.name() != u"part") {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            // Each child of a part becomes a measure, without its name being checked. The measure
            // is added before its content is read, so a measure without harmony still counts, with
            // harmonies 0.
            Measure& measure = measures.emplace_back();
            while (xml.readNextStartElement()) {
                if (xml.name() == u"harmony") {
                    readHarmony(xml, measure);
                } else {
                    xml.skipCurrentElement();
                }
            }
        }
    }
    // readNextStartElement returns false on a parse error, which ends all the loops. The measures
    // read up to that point are then dropped, so a broken file gives none rather than a partial
    // list.
    if (xml.hasError()) {
        qWarning() << xml.errorString();
        return {};
    }
    return measures;
}

// The frame notes a chord's entry gives: a note on each sounding string, 6th first, with the
// fret on the neck and the finger where it has one.
QList<FrameNote> notesOf(const ScratchPadEntry& chord) {
    QList<FrameNote> notes;
    // Walks string index 5 down to 0, so the 6th string comes first. Strings whose fret
    // sheetPlayed rejects give no note.
    for (int string = 5; string >= 0; --string) {
        const int fret = chord.stringFret[static_cast<std::size_t>(string)];
        if (sheetPlayed(fret)) {
            const int finger = sheetFinger(chord, string);
            // Finger 0 gives no fingering and finger 5 is written "T". For example, the thumb on
            // the 6th string of the Bbm7_1 entry makes that measure's first note carry "T".
            notes.append({string + 1, fret,
                          finger == 0   ? QString()
                          : finger == 5 ? QString("T")
                                        : QString::number(finger)});
        }
    }
    return notes;
}

bool okAfter(QDialog& dialog, QString& text) {
    // A dialog that is not a QMessageBox makes this step fail. Otherwise its text is kept for the
    // caller and the box is accepted, so the command can go on.
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box == nullptr) {
        return false;
    }
    text = box->text();
    box->accept();
    return true;
}

}  // namespace

class ChordSheetsTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    ChordDocument& doc() { return m_app->document(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    QByteArray fileBytes(const QString& name) const {
        QFile in(file(name));
        // Gives an empty array when the file cannot be opened, so a missing export shows up as a
        // failed comparison.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    void putOnPad(std::vector<ScratchPadEntry> entries) {
        // Replaces the whole scratch pad with a page titled "Set", an empty loaded name and the
        // given entries.
        replaceScratchPad(doc(), {.pageTitle = "Set", .loadedName = "", .entries = entries}, "");
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { discardAll(); }

    // Each chord is a measure with one harmony: its root, its kind and its frame as written.
    void musicXmlReadsBackAsWritten() {
        // Six entries cover a half-diminished chord with fingers, a slash chord, an untitled
        // entry, a numbered name spelled with a flat, an unknown name and a raised base. The
        // expected rows below show how each maps. The empty title reads as C major, and "Odd"
        // becomes kind "other" with its name as text. The F entry, with 5 as its third argument,
        // gives a frame that starts at fret 4.
        const std::vector<ScratchPadEntry> pad = {
            padEntry("F#m7b5", {kX, 1, 2, 2, kX, 2}, 0,
                     fingerBits(5, 1) | fingerBits(3, 3) | fingerBits(2, 4) | fingerBits(1, 2)),
            padEntry("C/E", {0, 1, 0, 2, 3, 0}, 0),
            padEntry("", {0, 1, 0, 2, 3, kX}, 0),
            padEntry("Bbm7_1", {6, 6, 6, 6, 8, 6}, 6, fingerBits(5, 5) | fingerBits(3, 3), kFlatBb),
            padEntry("Odd", {0, 1, kX, kX, kX, kX}, 0),
            padEntry("F", {4, 5, 6, 6, 4, kX}, 5),
        };
        putOnPad(pad);
        // The exported chords are compared index by index with pad below, so the export must keep
        // the pad's order and count.
        const std::vector<ScratchPadEntry> chords = exportedChords(doc());
        const QList<Measure> measures =
            readScore(QByteArray::fromStdString(sheetText(doc(), chords, SheetFormat::MusicXml)));
        QCOMPARE(measures.size(), 6);
        struct Expected {
            const char* root;
            const char* kind;
            const char* text;
            const char* bass;
            int firstFret;
        };
        const Expected expected[] = {
            {"F#", "half-diminished", "m7b5", "", 1},
            {"C", "major", "", "E", 1},
            {"C", "major", "", "", 1},
            {"Bb", "minor-seventh", "m7", "", 6},
            {"C", "other", "Odd", "", 1},
            {"F", "major", "", "", 4},
        };
        for (int i = 0; i < 6; ++i) {
            const Measure& measure = measures[i];
            const Expected& want = expected[i];
            const ScratchPadEntry& chord = pad[static_cast<std::size_t>(i)];
            QCOMPARE(measure.harmonies, 1);
            QCOMPARE(measure.root, QString(want.root));
            QCOMPARE(measure.kind, QString(want.kind));
            QCOMPARE(measure.kindText, QString(want.text));
            QCOMPARE(measure.bass, QString(want.bass));
            // Every exported frame is six strings wide and four frets tall, whatever the chord.
            QCOMPARE(measure.frameStrings, 6);
            QCOMPARE(measure.frameFrets, 4);
            QCOMPARE(measure.firstFret, want.firstFret);
            QCOMPARE(measure.notes, notesOf(chord));
        }
        QCOMPARE(measures[3].notes.first().fingering, QString("T"));
    }

    // With an empty scratch pad the page's fingerings are written, in the format of the
    // file's extension.
    void exportWithAnEmptyPadWritesThePagesFingerings() {
        // Fills the current page with fingerings while the scratch pad stays empty, so the export
        // takes the page's chords.
        doc().acceptNotes(kCMajor, 0, false);
        const auto page = currentPageChords(doc());
        QVERIFY(!page.empty());
        // The same export command runs twice. Only the chosen file's extension differs, and it
        // picks ChordPro or MusicXML.
        for (const QString name : {"c.cho", "c.musicxml"}) {
            const NextDialog save(
                [&](QDialog& dialog) { return chooseFile(dialog, file(name), "C-major.cho"); });
            m_window->runCommand(cmd::kExportChords);
            QVERIFY(save.passed());
        }
        const QList<QByteArray> lines = fileBytes("c.cho").split('\n');
        // One define line per chord. The split leaves one more piece than there are chords, an
        // empty last piece after the final newline.
        QCOMPARE(lines.size(), static_cast<qsizetype>(page.size() + 1));
        QVERIFY(lines.first().startsWith("{define: C_major base-fret "));
        const QList<Measure> measures = readScore(fileBytes("c.musicxml"));
        QCOMPARE(measures.size(), static_cast<qsizetype>(page.size()));
        // The last measure's frame must match the page's last chord, which also checks that the
        // order is kept.
        QCOMPARE(measures.last().notes, notesOf(page.back()));
    }

    // Import takes the place of the scratch pad, says which lines it skipped, and Undo brings
    // the pad back.
    void importFillsThePadAndUndoTakesItBack() {
        putOnPad({padEntry("Old", {0, 0, 0, 0, 0, 0}, 0)});
        // The pad holds one "Old" entry and is shown before the import, so Undo has a pad to
        // restore.
        doc().toggleScratchPad();
        QFile sheet(file("set.cho"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write(
            "{define: Am base-fret 1 frets x 0 2 2 1 0 fingers 0 0 2 3 1 0}\n"
            "{define: G}\n"
            "{define: D7 frets x x 0 2 1 2}\n");
        sheet.close();
        QString report;
        // Answers the file dialog first and then the report box; a dialog of another kind at
        // either step fails it.
        const DialogSteps steps(
            {[&](QDialog& dialog) { return chooseFile(dialog, file("set.cho")); },
             [&](QDialog& dialog) { return okAfter(dialog, report); }});
        m_window->runCommand(cmd::kImportChordPro);
        QVERIFY(steps.passed());
        QCOMPARE(report, QString("These lines were skipped:\nLine 2: the chord gives no frets"));
        const ScratchPad& pad = doc().scratchPad();
        QCOMPARE(pad.count(), 2);
        QCOMPARE(pad.entry(0).upperTitle, std::string("Am"));
        QCOMPARE(pad.entry(0).fingerWord, fingerBits(3, 2) | fingerBits(2, 3) | fingerBits(1, 1));
        QCOMPARE(pad.entry(1).upperTitle, std::string("D7"));
        // The loaded name is the file's base name, without folder or extension.
        QCOMPARE(pad.loadedName(), std::string("set"));
        m_window->runCommand(cmd::kUndo);
        // Undo restores the single-entry pad that was there before the import.
        QCOMPARE(doc().scratchPad().count(), 1);
        QCOMPARE(doc().scratchPad().entry(0).upperTitle, std::string("Old"));
    }
};

QTEST_MAIN(ChordSheetsTest)
#include "chord_sheets_qtest.moc"
