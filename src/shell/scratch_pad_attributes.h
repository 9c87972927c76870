#pragma once

class QWidget;

namespace melvore {

class ChordDocument;
class Settings;

// Opens the attributes dialog for scratch pad entry `entry` and applies OK to the document;
// nothing happens for an entry that does not exist.
void runScratchPadAttributes(QWidget* parent, ChordDocument& doc, Settings& settings, int entry);

}  // namespace melvore
