/*
 * Builds the document the drawing commands paint. DrawingOptions collects the shared drawing flags
 * from the command line. DrawingDocument turns them into a SettingsRecord, checks the installed
 * faces against that record, and starts a ChordDocument whose messages go to the error stream.
 */
#include "cli_drawing/drawing_document.h"

namespace melvore::cli {

namespace {

SettingsRecord drawingSettings(const DrawingOptions& options, ViewFaces& faces) {
    SettingsRecord record;
    // The size mode counts down from six chords per row: "--size 6" gives mode 0, and "--size 3"
    // gives mode 3.
    record.setSizeMode(6 - options.chordsPerRow);
    record.german = options.german;
    record.noColour = options.noColour;
    record.leftHanded = options.leftHanded;
    record.clearDiagrams = options.clearDiagrams;
    record.slashNames = options.slashNames;
    // `faces` is an out-parameter, filled from the same record the document will use.
    faces = checkFaces(record, installedFaces());
    return record;
}

}  // namespace

bool DrawingOptions::takeOption(const std::string& word, Arguments& arguments) {
    if (word == "--size") {
        chordsPerRow = parseNumber(arguments.valueOf(word), 3, 6, "--size");
    } else if (word == "--german") {
        german = true;
    } else if (word == "--no-colour") {
        noColour = true;
    } else if (word == "--left-handed") {
        leftHanded = true;
    } else if (word == "--clear-diagrams") {
        clearDiagrams = true;
    } else if (word == "--slash-names") {
        slashNames = true;
    } else {
        return false;
    }
    return true;
}

DrawingDocument::DrawingDocument(const DrawingOptions& options, std::ostream& err)
    : m_ui(err), m_settings(drawingSettings(options, m_faces)), m_doc(m_settings, m_ui) {
    m_doc.finishStartUp();
}

PaintContext DrawingDocument::paintContext() const {
    return {.doc = m_doc, .settings = m_settings.record(), .faces = m_faces};
}

}  // namespace melvore::cli
