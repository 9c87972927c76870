#pragma once

#include <optional>
#include <string>

class QWidget;

namespace melvore {

class ChordDocument;
struct SettingsRecord;
struct ViewFaces;

// The HTML page commands of the File menu. Each gives the warning to show when it failed.

// "Save &As HTML...": asks for the file, suggesting the cleaned name of what is shown, and
// writes the page and beside it the PDF the page shows, drawn as the window draws. Files it
// would replace are named in one question first (the page, and the PDF unless this run wrote
// it for the scratch pad); No goes back to the file dialog.
std::optional<std::string> runSaveAsHtml(QWidget* parent, ChordDocument& doc,
                                         const SettingsRecord& settings, const ViewFaces& faces);

// Save (Ctrl+S): writes the scratch pad back to its page, and to the PDF beside it when that
// is not there yet or this run wrote it for the scratch pad: a PDF of the user's is left as
// it is. With no page yet it asks for one as Save As does. A failed write keeps the changed
// mark.
std::optional<std::string> runSaveHtml(QWidget* parent, ChordDocument& doc,
                                       const SettingsRecord& settings, const ViewFaces& faces);

// "&Load HTML to Scratch Pad": asks for a page and loads its chords into the scratch pad.
std::optional<std::string> runLoadHtml(QWidget* parent, ChordDocument& doc);

}  // namespace melvore
