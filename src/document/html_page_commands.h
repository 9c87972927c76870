#pragma once

#include <optional>
#include <string>

#include "core/result.h"
#include "files/html_page.h"
#include "files/html_page_reader.h"
#include "files/text_files.h"
#include "music/voicing_finder.h"

namespace melvore {

class ChordDocument;
struct SettingsRecord;

// A fingering of the chord display as a page records it: an entry without titles or finger
// data, spelled with `flatFlags`.
ScratchPadEntry displayedChord(const Voicing& voicing, FlatFlags flatFlags);
// Fingering `row` of the current chord as the chord display shows it: spelled as the chord
// is and, with slash names on, titled with its slash name.
ScratchPadEntry displayedChord(const ChordDocument& doc, int row);

// The fingerings of the chord display's current page, as a page records them; with slash
// names on, titled as the chord display titles them.
std::vector<ScratchPadEntry> currentPageChords(const ChordDocument& doc);

// The scratch pad becomes the loaded page whole, a change Undo takes back; `pagePath` is the
// page Save writes from now on (none: Save asks for one).
void replaceScratchPad(ChordDocument& doc, const LoadedPage& loaded, const std::string& pagePath);

// The page Save As HTML writes for what the document shows: the scratch pad, the current page
// of the chord display, or the fretboard. `pdfBaseName` names the PDF the page embeds.
HtmlPage htmlPageOf(const ChordDocument& doc, const SettingsRecord& settings,
                    std::string pdfBaseName);

// The file name Save As HTML suggests, cleaned: the loaded page's name or the page title on
// the scratch pad, the chord name on the chord display, and on the fretboard the chord name
// with "_fb" or "fretboard".
std::string suggestedPageName(const ChordDocument& doc);

// Writes the page of what the document shows to `path`, the PDF's base name being the file's.
// Saved from the scratch pad, the file becomes the one Save writes and the changed mark
// clears; a failed write changes nothing.
Result<void> savePage(ChordDocument& doc, const SettingsRecord& settings, TextFiles& files,
                      const std::string& path);

// Loads the page at `path` into the scratch pad. Only a page of chords replaces the pad and
// becomes the file Save writes; otherwise the pad stays as it was and the result is the
// message to show.
std::optional<std::string> loadPage(ChordDocument& doc, const TextFiles& files,
                                    const std::string& path);

}  // namespace melvore
