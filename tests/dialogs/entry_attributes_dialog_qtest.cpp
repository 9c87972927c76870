/*
 * Opens the entry attributes dialog on a C major entry and checks what it shows, how it draws its
 * grid, and what it returns after keyboard and mouse edits or cancel. The dialog takes the
 * starting attributes, a fret-to-note grid built from standard tuning and a note-name table;
 * attributes() gives the result. Controls are found by object name: a radio per string and row, a
 * note label and an accidental button per string, and named title fields, check boxes and spin
 * boxes. In stringFret the 1st string comes first and 21 marks a string not played.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "dialogs/entry_attributes_dialog.h"
#include "support/keyboard.h"

using melvore::EntryAttributes;
using melvore::EntryAttributesDialog;
using melvore::FretNoteGrid;
using melvore::kStandardTuning;
using melvore::NoteNameTable;

using melvore::test::pressByKeyboard;
using melvore::test::showAndActivate;
using melvore::test::tabTo;

namespace {

// C major at the nut, 6th string first: x 3 2 0 1 0, spelled with sharps, a thumb on the 1st
// string and an X on the 6th.
EntryAttributes cMajor() {
    EntryAttributes start;
    // Index 0 is the 1st string; 21 puts the 6th string on row 0, the not-played row.
    start.stringFret = {0, 1, 0, 2, 3, 21};
    start.showTitle = true;
    start.marks.fingers[0] = 5;
    start.marks.xMarks[5] = true;
    start.upperTitle = "C major_1";
    start.pageTitle = "Scratch Pad";
    start.showPageTitle = true;
    return start;
}

}  // namespace

class EntryAttributesDialogTest : public QObject {
    Q_OBJECT

private:
    template <typename T>
    T* control(const EntryAttributesDialog& dialog, const QString& name) {
        return dialog.findChild<T*>(name);
    }
    // Radios are named row<string>_<row>; row 0 is the not-played row, and at the nut a fret sits
    // on row fret + 1, so fret 3 is row 4.
    QRadioButton* row(const EntryAttributesDialog& dialog, int string, int row) {
        return control<QRadioButton>(dialog, QString("row%1_%2").arg(string).arg(row));
    }
    QString note(const EntryAttributesDialog& dialog, int string) {
        return control<QLabel>(dialog, QString("note%1").arg(string))->text();
    }
    QString accidental(const EntryAttributesDialog& dialog, int string) {
        return control<QPushButton>(dialog, QString("accidental%1").arg(string))->text();
    }

    // Built from standard tuning; with it fret 3 on the 5th string reads C and fret 1 on the 2nd
    // string reads C.
    const FretNoteGrid m_grid{kStandardTuning.notes};
    // Left at its default, which the expected names show to be English spelling with # and b.
    NoteNameTable m_english;

private slots:
    // Opening checks every string's row, its note and blank accidental button, the upper title, X
    // mark and finger values, the 29-character limit on the upper title and that it holds focus.
    // The window title joins the page title with "Chord Attributes", and a not-played string's
    // note label is two spaces.
    void opensOnTheEntry() {
        EntryAttributesDialog dialog(cMajor(), m_grid, m_english);
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(dialog.windowTitle(), QString("Scratch Pad Chord Attributes"));
        const int rows[] = {1, 2, 1, 3, 4, 0};
        for (int string = 0; string < 6; ++string) {
            QVERIFY2(row(dialog, string, rows[string])->isChecked(),
                     qPrintable(QString::number(string)));
            QVERIFY(row(dialog, string, 1)->isEnabled());
        }
        QCOMPARE(row(dialog, 4, 4)->accessibleName(), QString("5th string fret 3"));
        QCOMPARE(row(dialog, 5, 0)->accessibleName(), QString("6th string not played"));
        const QStringList notes = {"E", "C", "G", "E", "C", "  "};
        for (int string = 0; string < 6; ++string) {
            QCOMPARE(note(dialog, string), notes[string]);
            QCOMPARE(accidental(dialog, string), QString(" "));
        }
        QCOMPARE(control<QLineEdit>(dialog, "upperTitle")->text(), QString("C major_1"));
        QVERIFY(control<QCheckBox>(dialog, "xMark5")->isChecked());
        QCOMPARE(control<QSpinBox>(dialog, "finger0")->value(), 5);
        QCOMPARE(control<QLineEdit>(dialog, "upperTitle")->maxLength(), 29);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(dialog, "upperTitle"));

        // Every control can be told apart by a screen reader.
        for (QWidget* child : dialog.findChildren<QWidget*>()) {
            // The editor inside a spin box is skipped; the spin box itself must carry the name.
            const bool insideSpin = qobject_cast<QAbstractSpinBox*>(child->parentWidget());
            if (!insideSpin &&
                (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
                 qobject_cast<QAbstractSpinBox*>(child))) {
                const auto* button = qobject_cast<QAbstractButton*>(child);
                // Non-blank button text also counts as a name, so the accidental buttons, whose
                // text is a blank for white keys, need an accessible name.
                const bool named = !child->accessibleName().isEmpty() ||
                                   (button != nullptr && !button->text().trimmed().isEmpty());
                QVERIFY2(named, qPrintable(child->objectName()));
            }
        }
    }

    void gridIsDrawnAsAChordFrame() {
        EntryAttributesDialog dialog(cMajor(), m_grid, m_english);
        QVERIFY(showAndActivate(dialog));
        const QImage image = dialog.grab().toImage();
        const QColor ink = dialog.palette().color(QPalette::WindowText);
        // A string halfway between rows 3 and 4 of the 4th string's column, and a fret line
        // halfway between two columns.
        const int x = row(dialog, 3, 0)->geometry().center().x();
        const int y = (row(dialog, 3, 3)->geometry().center().y() +
                       row(dialog, 3, 4)->geometry().center().y()) /
                      2;
        const int between = (x + row(dialog, 2, 0)->geometry().center().x()) / 2;
        // Three pixels below the midpoint on the string's x must be ink, so the string runs as a
        // vertical line; the midpoint between columns must be ink, so a fret line runs there,
        // while three pixels below it between columns must not be.
        QCOMPARE(image.pixelColor(x, y + 3), ink);
        QCOMPARE(image.pixelColor(between, y), ink);
        QVERIFY(image.pixelColor(between, y + 3) != ink);
    }

    // End then typing appends " open" to the upper title, and Tab moves to the lower title. Two
    // Downs move the 1st string from row 1 to row 3, fret 2, which sounds F#, so its accidental
    // offers b; pressing it respells Gb and sets kFlatGb. The X mark moves from the 6th to the 5th
    // string, finger 0 steps from 5 to 4, finger 3 gets 2, and Return accepts.
    void editedFromTheKeyboard() {
        EntryAttributesDialog dialog(cMajor(), m_grid, m_english);
        QVERIFY(showAndActivate(dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), " open");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "(C)");

        // The 1st string from the open E to G: the radio that has the keyboard moves down.
        QVERIFY(tabTo(row(dialog, 0, 1)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(row(dialog, 0, 3)->isChecked());
        QCOMPARE(note(dialog, 0), QString("F#"));
        QCOMPARE(accidental(dialog, 0), QString("b"));
        QVERIFY(pressByKeyboard(control<QPushButton>(dialog, "accidental0")));
        QCOMPARE(note(dialog, 0), QString("Gb"));
        QCOMPARE(accidental(dialog, 0), QString("#"));

        QVERIFY(pressByKeyboard(control<QCheckBox>(dialog, "xMark5")));
        QVERIFY(pressByKeyboard(control<QCheckBox>(dialog, "xMark4")));
        QVERIFY(tabTo(control<QSpinBox>(dialog, "finger0")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(tabTo(control<QSpinBox>(dialog, "finger3")));
        QTest::keyClicks(QApplication::focusWidget(), "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const EntryAttributes result = dialog.attributes();
        QCOMPARE(QString::fromStdString(result.upperTitle), QString("C major_1 open"));
        QCOMPARE(QString::fromStdString(result.lowerTitle), QString("(C)"));
        // Only the 1st string changed: fret 0 became 2.
        QCOMPARE(result.stringFret, (std::array<std::uint16_t, 6>{2, 1, 0, 2, 3, 21}));
        QCOMPARE(result.flatFlags, melvore::kFlatGb);
        QCOMPARE(result.marks.fingers, (std::array<int, 6>{4, 0, 0, 2, 0, 0}));
        QCOMPARE(result.marks.xMarks,
                 (std::array<bool, 6>{false, false, false, false, true, false}));
        QCOMPARE(melvore::buildFingerWord(result.marks), 0x00010110u);
    }

    // One Up on the base fret shifts the whole frame: the played strings move from rows 1, 3 and 4
    // to 2, 4 and 5, the open E becomes F, and the 4th string, not played, can no longer take row
    // 1.
    void fretNumberMovesTheFrame() {
        EntryAttributes start = cMajor();
        start.stringFret = {0, 2, 3, 21, 21, 21};
        EntryAttributesDialog dialog(start, m_grid, m_english);
        QVERIFY(showAndActivate(dialog));
        QVERIFY(tabTo(control<QSpinBox>(dialog, "baseFret")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(row(dialog, 0, 2)->isChecked());
        QVERIFY(row(dialog, 1, 4)->isChecked());
        QVERIFY(row(dialog, 2, 5)->isChecked());
        QVERIFY(!row(dialog, 3, 1)->isEnabled());
        QCOMPARE(note(dialog, 0), QString("F"));
        // Typed numbers count once they are complete; the arrows stop at 11.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "13");
        // Typed 13 stays 13 through this Up; the shape keeps its rows, so the played frets 0, 2
        // and 3 come back as 13, 15 and 16.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const EntryAttributes result = dialog.attributes();
        QCOMPARE(result.baseFret, std::uint16_t(13));
        QCOMPARE(result.stringFret, (std::array<std::uint16_t, 6>{13, 15, 16, 21, 21, 21}));
    }

    void accidentalRespellsEverySameNote_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("flat");
        QTest::addColumn<QString>("button");
        QTest::newRow("English") << false << "Db"
                                 << "#";
        QTest::newRow("German") << true << "Des"
                                << "es";
    }

    // The 2nd string's fret 2 and the 5th string's fret 4 both sound C#, so clicking the 5th
    // string's button respells both in the chosen language, and both buttons then offer the sharp
    // back. The 3rd string's A has blank button text, and clicking the 1st string's E leaves the
    // flags at kFlatDb.
    void accidentalRespellsEverySameNote() {
        QFETCH(bool, german);
        QFETCH(QString, flat);
        QFETCH(QString, button);
        NoteNameTable names;
        names.setNoteNameLanguage(german);
        // A major: C# on the 2nd string and again on the 5th string's 4th fret.
        EntryAttributes start = cMajor();
        start.stringFret = {0, 2, 2, 2, 4, 21};
        start.baseFret = 1;
        EntryAttributesDialog dialog(start, m_grid, names);
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(accidental(dialog, 1), QString("b"));
        control<QPushButton>(dialog, "accidental4")->click();
        QCOMPARE(note(dialog, 1), flat);
        QCOMPARE(note(dialog, 4), flat);
        QCOMPARE(accidental(dialog, 1), button);
        QCOMPARE(accidental(dialog, 4), button);
        QCOMPARE(accidental(dialog, 2), QString(" "));
        control<QPushButton>(dialog, "accidental0")->click();  // E: a white key
        dialog.accept();
        QCOMPARE(dialog.attributes().flatFlags, melvore::kFlatDb);
    }

    // On accept the upper title has each ~ and ^ replaced by -, while the other titles keep them;
    // in the lower and page titles each newline, carriage return or tab becomes one space, so \r\n
    // leaves two. The line edits show the cleaned text too.
    void okCleansSeparatorsAndLineBreaksFromTitles() {
        EntryAttributes start = cMajor();
        start.upperTitle = "Am~^7~x^";
        start.lowerTitle = "a~b^c";
        EntryAttributesDialog dialog(start, m_grid, m_english);
        QVERIFY(showAndActivate(dialog));
        // Two lines pasted into the lower title and the page title.
        auto* lower = control<QLineEdit>(dialog, "lowerTitle");
        lower->end(false);
        lower->insert("\nnext\tline");
        control<QLineEdit>(dialog, "pageTitle")->insert("\r\nof May");
        dialog.accept();
        QCOMPARE(control<QLineEdit>(dialog, "upperTitle")->text(), QString("Am--7-x-"));
        QCOMPARE(dialog.attributes().upperTitle, std::string("Am--7-x-"));
        QCOMPARE(dialog.attributes().lowerTitle, std::string("a~b^c next line"));
        QCOMPARE(lower->text(), QString("a~b^c next line"));
        QCOMPARE(dialog.attributes().pageTitle, std::string("Scratch Pad  of May"));
    }

    // Escape after changing a row and typing in the upper title rejects, and attributes() then
    // compares equal to the start.
    void cancelKeepsTheStartingValues() {
        EntryAttributesDialog dialog(cMajor(), m_grid, m_english);
        QVERIFY(showAndActivate(dialog));
        row(dialog, 0, 0)->click();
        QTest::keyClicks(control<QLineEdit>(dialog, "upperTitle"), "x");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.attributes() == cMajor());
    }
};

QTEST_MAIN(EntryAttributesDialogTest)
#include "entry_attributes_dialog_qtest.moc"
