#pragma once

#include "music/notes.h"

class QWidget;

namespace melvore {

class ChordDocument;

// "&User Directory...": the dialog edits the directory as it goes; OK makes the chosen user
// chord the current one.
void runUserDirectoryCommand(QWidget* parent, ChordDocument& doc);

// The Add buttons of the note-entry sheet: files these notes under a name the user types.
void fileUserChord(QWidget* parent, ChordDocument& doc, NoteMask mask, FlatFlags flatFlags);

// "Add Chord to User Directory" from the header band: files the current, unnamed chord under
// a name the user types, which becomes the chord's name.
void runAddChordCommand(QWidget* parent, ChordDocument& doc);

}  // namespace melvore
