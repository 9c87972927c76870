#pragma once

#include "dialogs/note_entry_page.h"

class QWidget;

namespace melvore {

class ChordDocument;
class Settings;

// Names note sets from the built-in chords and the document's user directory.
ChordLookup chordLookupOf(const ChordDocument& doc);

// The Melvore command: spells every black key as a sharp, opens the note-entry sheet as the
// document remembers it and, on OK, makes the active page's notes the current chord. `add`
// files a note set that names no chord.
void runNoteEntry(ChordDocument& doc, const Settings& settings, const AddChord& add,
                  QWidget* parent);

}  // namespace melvore
