#pragma once

#include <ostream>
#include <string>

#include "cli/arguments.h"
#include "cli/console_ui.h"
#include "document/chord_document.h"
#include "draw/faces.h"
#include "draw/paint_context.h"
#include "settings/settings.h"

namespace melvore::cli {

// The options of the commands that draw: chords to a row, how notes are named, which hand
// the frames are drawn for, how they are marked and whether they are titled with slash names.
struct DrawingOptions {
    int chordsPerRow = 6;
    bool german = false;
    bool noColour = false;
    bool leftHanded = false;
    bool clearDiagrams = false;
    bool slashNames = false;

    // Takes `word` (--size, --german, --no-colour, --left-handed, --clear-diagrams,
    // --slash-names) and its value; false for any other word.
    bool takeOption(const std::string& word, Arguments& arguments);
};

// A started document to draw, with default settings but for the options, the installed faces
// checked as the window checks them, and its messages on the error stream.
class DrawingDocument {
public:
    DrawingDocument(const DrawingOptions& options, std::ostream& err);

    ChordDocument& doc() { return m_doc; }
    Settings& settings() { return m_settings; }
    // Drawing as the window does at 100 %.
    PaintContext paintContext() const;

private:
    ConsoleUi m_ui;
    ViewFaces m_faces;
    Settings m_settings;
    ChordDocument m_doc;
};

}  // namespace melvore::cli
