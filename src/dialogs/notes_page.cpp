/*
 * Builds the Notes page: a grid of spelled-note check boxes, Clear, Add and a chord-symbol field,
 * all driven by one NotesSelection. Each change, from a box, from Clear or from a recognised
 * symbol, updates m_selection first and then calls showSelection. showSelection copies the ticks
 * and enabled states back to the boxes and reruns the lookup for the caption and Add. The symbol
 * field also feeds chordSymbol, which reports the symbol only while it matches the ticks, and
 * validatePage, which refuses an unknown symbol.
 */
#include "dialogs/notes_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/note_box_place.h"
#include "dialogs/unknown_chord_symbol.h"
#include "music/chord_symbol.h"
#include "music/symbol_chord.h"

namespace melvore {

NotesPage::NotesPage(const NoteEntrySetup& setup, ChordLookup lookup, AddChord add, QWidget* parent)
    : NoteEntryPage(std::move(lookup), std::move(add), parent),
      m_selection(setup.ticks),
      m_clearPrevious(new QCheckBox(tr("Clear previous selection on initialisation"))),
      m_clear(new QPushButton(tr("Clear"), this)),
      m_symbol(new QLineEdit(this)) {
    setWindowTitle(tr("Notes"));
    m_clearPrevious->setChecked(setup.notesClearPrevious);

    auto* group = new QGroupBox(tr("Notes"), this);
    auto* grid = new QGridLayout(group);
    // Row 0 spans all 14 columns for the clear-previous box. Note rows therefore shift down by
    // one: noteBoxPlace rows 0 to 2 land in grid rows 1 to 3.
    grid->addWidget(m_clearPrevious, 0, 0, 1, 14);
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        m_boxes[box] = new QCheckBox(QString::fromStdString(noteBoxLabel(box, setup.german)));
        m_boxes[box]->setObjectName(kSpelledNotes[box].english);
        const NoteBoxPlace place = noteBoxPlace(box);
        grid->addWidget(m_boxes[box], place.row + 1, place.column);
        // Toggled rather than clicked: a screen reader toggles the box without a click.
        connect(m_boxes[box], &QCheckBox::toggled, this, [this, box](bool checked) {
            // showSelection's setChecked also fires toggled. The box then already agrees with
            // m_selection, so this comparison stops the note being toggled a second time.
            if (checked != m_selection.ticked(box)) {
                noteClicked(box);
            }
        });
    }
    // The order the keyboard visits the boxes in is the page's order, A to Ab.
    setTabOrder(m_clearPrevious, m_boxes[0]);
    for (int box = 1; box < kSpelledNoteCount; ++box) {
        setTabOrder(m_boxes[box - 1], m_boxes[box]);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addWidget(addButton());
    buttons->addStretch();
    setTabOrder(m_boxes[kSpelledNoteCount - 1], m_clear);
    setTabOrder(m_clear, addButton());

    m_symbol->setAccessibleName(tr("Chord symbol"));
    m_symbol->setPlaceholderText(tr("Chord symbol"));
    m_symbol->setToolTip(tr("Chord symbol"));
    auto* symbolLabel = new QLabel(tr("Chord &symbol"), this);
    symbolLabel->setBuddy(m_symbol);
    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(symbolLabel);
    symbolRow->addWidget(m_symbol);
    symbolRow->addStretch();
    setTabOrder(addButton(), m_symbol);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->addLayout(symbolRow);
    layout->addStretch();

    connect(m_clear, &QPushButton::clicked, this, &NotesPage::clearNotes);
    connect(m_symbol, &QLineEdit::textEdited, this, &NotesPage::symbolEdited);
    showSelection();
}

bool NotesPage::clearPrevious() const {
    return m_clearPrevious->isChecked();
}

std::string NotesPage::chordSymbol() const {
    const std::string typed = m_symbol->text().trimmed().toStdString();
    const std::optional<ChordSymbol> symbol = parseChordSymbol(typed);
    // A symbol that parses but names other notes than the ticked ones gives an empty string.
    return symbol && symbol->notes == noteMask() ? typed : std::string();
}

bool NotesPage::validatePage() {
    const QString typed = m_symbol->text().trimmed();
    // An empty field passes, as does any symbol that parses, whether or not it matches the ticks.
    if (typed.isEmpty() || parseChordSymbol(typed.toStdString())) {
        return true;
    }
    showUnknownChordSymbol(this, typed);
    m_symbol->setFocus();
    m_symbol->selectAll();
    return false;
}

// A known symbol ticks its notes, spelled as typed, as the user would tick them; one with
// more notes than can be ticked leaves the ticks alone.
void NotesPage::symbolEdited(const QString& text) {
    // textEdited fires only on user edits, so ticks set from here never feed back into the field.
    const std::optional<ChordSymbol> symbol = parseChordSymbol(text.trimmed().toStdString());
    if (!symbol) {
        return;
    }
    const NotesSelection typed(ticksFor(symbol->notes, symbolSpelling(*symbol)));
    if (typed.count() <= kMaxEnteredNotes) {
        m_selection = typed;
        showSelection();
    }
}

void NotesPage::noteClicked(int box) {
    m_selection.toggle(box);
    showSelection();
}

void NotesPage::clearNotes() {
    m_selection.clear();
    showSelection();
}

void NotesPage::showSelection() {
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        m_boxes[box]->setChecked(m_selection.ticked(box));
        // Which boxes stay open is decided by NotesSelection; this loop only mirrors it.
        m_boxes[box]->setEnabled(m_selection.enabled(box));
    }
    // Clear is usable only while at least one box is ticked.
    m_clear->setEnabled(m_selection.count() != 0);
    lookUp();
}

}  // namespace melvore
