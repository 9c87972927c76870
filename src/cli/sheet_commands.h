#pragma once

#include <ostream>

#include "cli/arguments.h"
#include "files/text_files.h"

namespace melvore::cli {

// "export": writes a chord sheet, ChordPro or MusicXML, of a scratch pad (the JSON "html read"
// prints) or of every fingering of a chord, to the file -o names, through `files`.
void runExport(Arguments& arguments, std::ostream& out, std::ostream& err, TextFiles& files);

// "import": prints as JSON, as "html read" prints a page's, the scratch pad that a ChordPro
// sheet gives, and on `err` one line for each chord line it skips and one when the sheet holds
// more chords than the pad. A sheet without one chord to read is a CommandFailed.
void runImport(Arguments& arguments, std::ostream& out, std::ostream& err, const TextFiles& files);

}  // namespace melvore::cli
