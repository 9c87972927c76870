#pragma once

#include <optional>
#include <string>

#include "document/chord_sheet_commands.h"

class QWidget;

namespace melvore {

class ChordDocument;

// The chord sheet commands of the File menu.

// "&Export Chords...": asks for the file, its format chosen by its type in the dialog or by
// its extension, and writes the scratch pad's chords, or the current page's fingerings while
// the pad is empty. Gives the warning to show when the write failed.
std::optional<std::string> runExportChords(QWidget* parent, const ChordDocument& doc);

// "&Import ChordPro Chords...": asks for a ChordPro sheet and reads its chords into the
// scratch pad; nothing when the user cancelled.
std::optional<ChordProImport> runImportChordPro(QWidget* parent, ChordDocument& doc);

}  // namespace melvore
