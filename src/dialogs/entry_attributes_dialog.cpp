/*
 * Builds the scratch pad attributes dialog by hand at fixed dialog-unit positions and keeps the
 * fingering in a FrameEdit that the radio grid, fret spin and accidental buttons all edit. Each
 * edit changes the frame first and then refreshes the labels: a row pick reshows one string, a
 * fret change reshows the whole frame, and an accidental reshows every string sounding the
 * respelled note. accept copies the frame, titles, X marks and fingers into the result that
 * attributes() returns. paintEvent draws the frame's lines from the buttons' own geometry.
 */
#include "dialogs/entry_attributes_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "dialogs/dialog_units.h"
#include "dialogs/fret_number_spin.h"

namespace melvore {

namespace {

// The template's size and its places, in dialog units.
constexpr int kWidth = 197;
constexpr int kHeight = 341;
constexpr int kButton = 10;
// Row r's buttons sit at 105 + 20·r dialog units, so row 2 is at 145.
constexpr int kRowTop = 105;
constexpr int kRowPitch = 20;
constexpr int kNoteTop = 245;
constexpr int kAccidentalTop = 260;
constexpr int kXMarkTop = 285;
constexpr int kFingerTop = 305;
constexpr int kFingerSpinTop = 320;

// Indexed by string, 0 for the 1st string; the names are only marked for translation here and are
// translated when stringName builds its text.
const std::array<const char*, kAttributeStrings> kStringNames = {
    QT_TRANSLATE_NOOP("melvore::EntryAttributesDialog", "1st"),
    QT_TRANSLATE_NOOP("melvore::EntryAttributesDialog", "2nd"),
    QT_TRANSLATE_NOOP("melvore::EntryAttributesDialog", "3rd"),
    QT_TRANSLATE_NOOP("melvore::EntryAttributesDialog", "4th"),
    QT_TRANSLATE_NOOP("melvore::EntryAttributesDialog", "5th"),
    QT_TRANSLATE_NOOP("melvore::EntryAttributesDialog", "6th")};

// The 6th string stands on the left, as on a chord frame.
int columnX(int string) {
    // With six strings, string 5 (the 6th) lands at x 15 and string 0 at x 90, 15 units apart.
    return 15 + 15 * (kAttributeStrings - 1 - string);
}

QString stringName(int string) {
    return EntryAttributesDialog::tr("%1 string")
        .arg(EntryAttributesDialog::tr(kStringNames[string]));
}

// Row 0 is the not-played button; every other row is named by the fret that fretOfRow derives from
// the base fret, so the names follow the fret number and showFrame resets them.
QString rowName(int string, int row, int baseFret) {
    if (row == 0) {
        return EntryAttributesDialog::tr("%1 not played").arg(stringName(string));
    }
    return EntryAttributesDialog::tr("%1 fret %2")
        .arg(stringName(string))
        .arg(fretOfRow(row, baseFret));
}

QPoint centre(const QWidget* control) {
    return control->geometry().center();
}

}  // namespace

EntryAttributesDialog::EntryAttributesDialog(const EntryAttributes& start, const FretNoteGrid& grid,
                                             const NoteNameTable& names, QWidget* parent)
    : QDialog(parent),
      m_result(start),
      m_grid(grid),
      m_names(names),
      m_frame(start.stringFret, start.baseFret, start.flatFlags),
      m_pageTitle(new QLineEdit(this)),
      m_showPageTitle(new QCheckBox(tr("Display"), this)),
      m_upperTitle(new QLineEdit(this)),
      m_lowerTitle(new QLineEdit(this)),
      m_showTitle(new QCheckBox(tr("Display"), this)),
      m_baseFret(new FretNumberSpin(this)) {
    setWindowTitle(tr("Scratch Pad Chord Attributes"));
    const DialogUnits units(*this);
    // The fixed size comes from the same font measure as the controls, so the whole template
    // scales with the font.
    setFixedSize(units.rect(0, 0, kWidth, kHeight).size());

    makeTitleControls();
    makeFrameControls();
    makeMarkControls();

    auto* ok = new QPushButton(tr("OK"), this);
    // OK is the default button, so Enter accepts; Cancel is not auto-default, so focusing it does
    // not take Enter over.
    ok->setDefault(true);
    units.place(ok, 140, 175, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    units.place(cancel, 140, 210, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // showFrame needs every row button, note label and accidental button to exist, so it runs
    // after all three builders.
    showFrame();
    m_upperTitle->setFocus();
}

void EntryAttributesDialog::makeTitleControls() {
    const DialogUnits units(*this);
    // The title controls were made first: their frames go behind them, or they would take
    // the controls' clicks.
    auto* pageGroup = new QGroupBox(tr("Page Title"), this);
    units.place(pageGroup, 7, 3, 183, 30);
    pageGroup->lower();
    m_pageTitle->setObjectName("pageTitle");
    m_pageTitle->setAccessibleName(tr("Page Title"));
    m_pageTitle->setText(QString::fromStdString(m_result.pageTitle));
    units.place(m_pageTitle, 14, 15, 122, 12);
    m_showPageTitle->setObjectName("showPageTitle");
    m_showPageTitle->setAccessibleName(tr("Display page title"));
    m_showPageTitle->setChecked(m_result.showPageTitle);
    units.place(m_showPageTitle, 142, 16, 44, 10);

    auto* chordGroup = new QGroupBox(tr("Chord Title"), this);
    units.place(chordGroup, 7, 36, 183, 50);
    chordGroup->lower();
    // Both chord title lines share one layout loop, placed 17 units apart, and the label text is
    // translated inside the loop.
    const std::array<std::pair<QLineEdit*, const char*>, 2> lines = {
        {{m_upperTitle, QT_TR_NOOP("Upper line")}, {m_lowerTitle, QT_TR_NOOP("Lower line")}}};
    int top = 49;
    for (const auto& [edit, text] : lines) {
        auto* label = new QLabel(tr(text), this);
        label->setBuddy(edit);
        edit->setAccessibleName(tr(text));
        units.place(label, 14, top + 2, 38, 8);
        // Typing is capped at kChordTitleLimit characters; accept still passes the text through
        // cleanChordTitle.
        edit->setMaxLength(kChordTitleLimit);
        units.place(edit, 52, top, 86, 12);
        top += 17;
    }
    m_upperTitle->setObjectName("upperTitle");
    m_upperTitle->setText(QString::fromStdString(m_result.upperTitle));
    m_lowerTitle->setObjectName("lowerTitle");
    m_lowerTitle->setText(QString::fromStdString(m_result.lowerTitle));
    m_showTitle->setObjectName("showTitle");
    m_showTitle->setAccessibleName(tr("Display chord title"));
    m_showTitle->setChecked(m_result.showTitle);
    units.place(m_showTitle, 142, 58, 44, 10);
}

void EntryAttributesDialog::makeFrameControls() {
    const DialogUnits units(*this);
    auto* notPlayed = new QGroupBox(tr("Not Played"), this);
    units.place(notPlayed, 7, 94, 98, 24);
    // Columns are made from the 6th string down to the 1st, so their creation order, and with it
    // the default tab order, runs left to right on screen.
    for (int string = kAttributeStrings - 1; string >= 0; --string) {
        // One exclusive group per string makes each column its own radio set; the row number is
        // the button id that idClicked reports.
        auto* group = new QButtonGroup(this);
        m_rowGroups[string] = group;
        for (int row = 0; row < kAttributeRows; ++row) {
            auto* button = new QRadioButton(this);
            button->setObjectName(QString("row%1_%2").arg(string).arg(row));
            units.place(button, columnX(string), kRowTop + kRowPitch * row, kButton, kButton);
            group->addButton(button, row);
            m_rows[string][row] = button;
        }
        connect(group, &QButtonGroup::idClicked, this,
                [this, string](int row) { chooseRow(string, row); });
    }

    auto* fretLabel = new QLabel(tr("Fret"), this);
    fretLabel->setBuddy(m_baseFret);
    units.place(fretLabel, 110, 147, 18, 8);
    m_baseFret->setObjectName("baseFret");
    m_baseFret->setAccessibleName(tr("Fret"));
    // The value is set before valueChanged is connected, so the starting value does not run
    // changeBaseFret.
    m_baseFret->setValue(m_frame.baseFret());
    // A typed number counts when it is complete, not at each digit.
    m_baseFret->setKeyboardTracking(false);
    units.place(m_baseFret, 128, 145, 34, 12);
    connect(m_baseFret, &QSpinBox::valueChanged, this, &EntryAttributesDialog::changeBaseFret);

    // Note labels and accidental buttons are also made from the 6th string down, keeping the
    // on-screen left-to-right order.
    for (int string = kAttributeStrings - 1; string >= 0; --string) {
        auto* note = new QLabel(this);
        note->setObjectName(QString("note%1").arg(string));
        note->setAlignment(Qt::AlignCenter);
        note->setAccessibleName(tr("%1 note").arg(stringName(string)));
        units.place(note, columnX(string) - 3, kNoteTop, 16, 9);
        m_notes[string] = note;
    }
    for (int string = kAttributeStrings - 1; string >= 0; --string) {
        auto* accidental = new QPushButton(this);
        accidental->setObjectName(QString("accidental%1").arg(string));
        accidental->setAccessibleName(tr("%1 accidental").arg(stringName(string)));
        accidental->setAutoDefault(false);
        units.place(accidental, columnX(string) - 1, kAccidentalTop, 12, 12);
        connect(accidental, &QPushButton::clicked, this,
                [this, string] { pressAccidental(string); });
        m_accidentals[string] = accidental;
    }
    auto* accidentalLabel = new QLabel(tr("Accidental"), this);
    units.place(accidentalLabel, 110, kAccidentalTop + 2, 60, 8);
}

void EntryAttributesDialog::makeMarkControls() {
    const DialogUnits units(*this);
    auto* xGroup = new QGroupBox(tr("Mark with X"), this);
    units.place(xGroup, 7, 274, 98, 24);
    for (int string = kAttributeStrings - 1; string >= 0; --string) {
        auto* mark = new QCheckBox(this);
        mark->setObjectName(QString("xMark%1").arg(string));
        mark->setAccessibleName(tr("Mark %1 with X").arg(stringName(string)));
        mark->setChecked(m_result.marks.xMarks[string]);
        units.place(mark, columnX(string), kXMarkTop, kButton, kButton);
        m_xMarks[string] = mark;
    }
    for (int string = kAttributeStrings - 1; string >= 0; --string) {
        auto* finger = new QSpinBox(this);
        finger->setObjectName(QString("finger%1").arg(string));
        finger->setAccessibleName(tr("Finger on %1").arg(stringName(string)));
        finger->setRange(0, kMaxFinger);
        finger->setValue(m_result.marks.fingers[string]);
        // The spin arrows are hidden because the tool buttons made below it step the value
        // instead.
        finger->setButtonSymbols(QAbstractSpinBox::NoButtons);
        finger->setAlignment(Qt::AlignCenter);
        units.place(finger, columnX(string) - 2, kFingerTop, 14, 12);
        m_fingers[string] = finger;
        // The spin under the number, for the mouse; the keyboard's arrows step the number.
        const std::array<std::pair<Qt::ArrowType, int>, 2> arrows = {
            {{Qt::LeftArrow, -1}, {Qt::RightArrow, 1}}};
        int left = columnX(string) - 2;
        for (const auto& [arrow, step] : arrows) {
            auto* button = new QToolButton(this);
            button->setArrowType(arrow);
            // With no focus the arrows are skipped by Tab, and clicking one leaves focus where it
            // was.
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoRepeat(true);
            button->setAccessibleName(
                (step > 0 ? tr("Raise finger on %1") : tr("Lower finger on %1"))
                    .arg(stringName(string)));
            units.place(button, left, kFingerSpinTop, 7, 9);
            connect(button, &QToolButton::clicked, finger,
                    [finger, step = step] { finger->stepBy(step); });
            // The two 7-unit arrows sit side by side under the 14-unit finger box.
            left += 7;
        }
    }
    auto* fingerLabel = new QLabel(tr("Finger Position"), this);
    units.place(fingerLabel, 110, kFingerTop + 2, 70, 8);
}

// A row pick changes only this string's note, so only its label and accidental are reshown.
void EntryAttributesDialog::chooseRow(int string, int row) {
    m_frame.chooseRow(string, row);
    showNote(string);
}

void EntryAttributesDialog::changeBaseFret(int base) {
    // Nothing is rebuilt when the spin's value already matches the frame's base fret.
    if (base != m_frame.baseFret()) {
        m_frame.changeBaseFret(base);
        showFrame();
    }
}

void EntryAttributesDialog::pressAccidental(int string) {
    // flipAccidental gives back the note it respelled, or 0 when this string has nothing to
    // respell, and then no label changes.
    const NoteBit note = m_frame.flipAccidental(string, m_grid);
    if (note == 0) {
        return;
    }
    const auto text = respelledAccidentalText(note, m_frame.flatFlags(), m_names.isGerman());
    // Every string sounding the respelled note gets the new spelling and accidental text, not just
    // the pressed one.
    for (int other = 0; other < kAttributeStrings; ++other) {
        if (m_frame.noteOf(other, m_grid) == note) {
            showNote(other);
            m_accidentals[other]->setText(QString::fromUtf8(text));
        }
    }
}

void EntryAttributesDialog::showFrame() {
    const int base = m_frame.baseFret();
    for (int string = 0; string < kAttributeStrings; ++string) {
        // With a fret number the frame's top place lies below the nut: nothing goes there.
        m_rows[string][1]->setEnabled(base == 0);
        const int chosen = m_frame.row(string);
        // Tab stops at the chosen button of each column, the arrows move from there.
        const int tabStop = m_rows[string][chosen]->isEnabled() ? chosen : 0;
        for (int row = 0; row < kAttributeRows; ++row) {
            QRadioButton* button = m_rows[string][row];
            button->setAccessibleName(rowName(string, row, base));
            button->setChecked(row == chosen);
            button->setFocusPolicy(row == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        }
        showNote(string);
    }
}

void EntryAttributesDialog::showNote(int string) {
    const NoteBit note = m_frame.noteOf(string, m_grid);
    const FlatFlags flatFlags = m_frame.flatFlags();
    // A string with no note shows two spaces instead of a name.
    const QString name =
        note == 0 ? QString("  ")
                  : QString::fromStdString(noteName(m_names, note, flatFlags, false, true).name);
    m_notes[string]->setText(name);
    m_accidentals[string]->setText(QString::fromUtf8(accidentalText(note, flatFlags)));
}

void EntryAttributesDialog::accept() {
    // A number still being typed counts.
    m_baseFret->interpretText();
    for (QLineEdit* title : {m_upperTitle, m_lowerTitle}) {
        // Titles are cleaned in the edits themselves, so the text stored below is the cleaned
        // text.
        title->setText(QString::fromStdString(cleanChordTitle(title->text().toStdString())));
    }
    m_pageTitle->setText(QString::fromStdString(cleanPageTitle(m_pageTitle->text().toStdString())));
    m_result.stringFret = m_frame.frets();
    m_result.baseFret = static_cast<std::uint16_t>(m_frame.baseFret());
    m_result.flatFlags = m_frame.flatFlags();
    m_result.upperTitle = m_upperTitle->text().toStdString();
    m_result.lowerTitle = m_lowerTitle->text().toStdString();
    m_result.showTitle = m_showTitle->isChecked();
    m_result.pageTitle = m_pageTitle->text().toStdString();
    m_result.showPageTitle = m_showPageTitle->isChecked();
    // Fingers and X marks are not tracked while editing; their boxes are read only here.
    for (int string = 0; string < kAttributeStrings; ++string) {
        m_result.marks.fingers[string] = m_fingers[string]->value();
        m_result.marks.xMarks[string] = m_xMarks[string]->isChecked();
    }
    // The dialog closes as accepted only after m_result is complete.
    QDialog::accept();
}

// The frame behind the grid, placed from the buttons themselves: strings through the columns'
// centres from the nut, which lies between rows 1 and 2, to half a gap below row 6; the fret
// lines halfway between the rows.
void EntryAttributesDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    const std::array<QRadioButton*, kAttributeRows>& first = m_rows[kAttributeStrings - 1];
    const std::array<QRadioButton*, kAttributeRows>& last = m_rows[0];
    // gap is the empty space between rows 1 and 2 of the leftmost column; the strings end half of
    // it below the last row.
    const int gap = first[2]->geometry().top() - first[1]->geometry().bottom();
    // With row 1 and row 2 centres at 150 and 182 pixels, the nut is drawn at 166.
    const int nut = (centre(first[1]).y() + centre(first[2]).y()) / 2;
    const int end = first[kAttributeRows - 1]->geometry().bottom() + gap / 2;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (int string = 0; string < kAttributeStrings; ++string) {
        // Each string's line takes its x from the centre of that column's row 0 button.
        const int x = centre(m_rows[string][0]).x();
        painter.drawLine(x, nut, x, end);
    }
    // Fret lines lie between consecutive rows from row 1 on, spanning from the leftmost column's
    // centre to the rightmost one's.
    for (int row = 1; row + 1 < kAttributeRows; ++row) {
        const int y = (centre(first[row]).y() + centre(first[row + 1]).y()) / 2;
        painter.drawLine(centre(first[row]).x(), y, centre(last[row]).x(), y);
    }
}

}  // namespace melvore
