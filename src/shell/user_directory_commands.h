#pragma once

class QWidget;

namespace melvore {

class CMvwinDoc;

// "&User Directory...": the dialog edits the directory as it goes; OK makes the chosen user
// chord the current one.
void runUserDirectoryCommand(QWidget* parent, CMvwinDoc& doc);

// "Add Chord to User Directory" from the header band: files the current, unnamed chord under
// a name the user types, which becomes the chord's name.
void runAddChordCommand(QWidget* parent, CMvwinDoc& doc);

}  // namespace melvore
