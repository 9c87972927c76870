/*
 * Runs the "export" and "import" commands. parseExport gathers the command line into an
 * ExportRequest and rejects conflicting or missing options. runExport then starts a ChordDocument
 * on default settings, fills it from either a scratch pad JSON file or one chosen chord, and
 * writes the sheet text through `files`. runImport reads a ChordPro file, reports skipped lines
 * and overflow on `err`, and prints the resulting pad as JSON on `out`. Command-line mistakes
 * leave as UsageError, and failures with files or their content as CommandFailed.
 */
#include "cli/sheet_commands.h"

#include <optional>

#include "cli/chord_request.h"
#include "cli/console_ui.h"
#include "cli/pad_json.h"
#include "cli/text_file.h"
#include "cli/write_failure.h"
#include "document/chord_document.h"
#include "document/chord_sheet_commands.h"
#include "files/chordpro_sheet.h"
#include "settings/settings.h"

namespace melvore::cli {

namespace {

struct ExportRequest {
    std::optional<SheetFormat> format;
    ChordRequest chord;
    std::string padFile;
    std::string output;
};

// The same format given twice is accepted; only two different formats conflict. For example,
// "--chordpro --chordpro" passes, but "--chordpro --musicxml" throws.
void takeFormat(ExportRequest& request, SheetFormat format) {
    if (request.format && *request.format != format) {
        throw UsageError("export writes one of --chordpro and --musicxml");
    }
    request.format = format;
}

ExportRequest parseExport(Arguments& arguments) {
    ExportRequest request;
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        // Chord options are tried first, so a word ChordRequest takes never reaches the
        // export-only checks below.
        if (request.chord.takeOption(word, arguments)) {
            continue;
        }
        if (word == "--chordpro") {
            takeFormat(request, SheetFormat::ChordPro);
        } else if (word == "--musicxml") {
            takeFormat(request, SheetFormat::MusicXml);
        } else if (word == "--scratchpad") {
            request.padFile = arguments.valueOf(word);
        } else if (word == "-o") {
            request.output = arguments.valueOf(word);
        } else {
            throw UsageError("unknown argument '" + word + "' for export");
        }
    }
    if (!request.format) {
        throw UsageError("export needs --chordpro or --musicxml");
    }
    if (request.output.empty()) {
        throw UsageError("export needs the sheet's file: -o FILE");
    }
    const bool pad = !request.padFile.empty();
    // Exactly one source is allowed. If both a pad and chords are given, or neither is, `pad`
    // equals `chordsGiven > 0` and the command is refused.
    if (pad == (request.chord.chordsGiven > 0)) {
        throw UsageError("export needs either --scratchpad PAD.json or one chord");
    }
    if (!pad) {
        request.chord.requireOneChord("export");
    }
    return request;
}

}  // namespace

void runExport(Arguments& arguments, std::ostream&, std::ostream& err, TextFiles& files) {
    const ExportRequest request = parseExport(arguments);
    ConsoleUi ui(err);
    Settings settings;
    ChordDocument doc(settings, ui);
    // Start-up is finished before any pad or chord is put on the document.
    doc.finishStartUp();
    std::vector<ScratchPadEntry> chords;
    if (!request.padFile.empty()) {
        showOnScratchPad(doc, padFromJson(readTextFile(files, request.padFile)),
                         request.chord.tuning);
        // For a pad, the chords come from the scratch pad the document now shows; for a chord,
        // they are all of its fingerings. An empty list in either case writes no file.
        chords = exportedChords(doc);
        if (chords.empty()) {
            throw CommandFailed("nothing to export: the scratch pad is empty");
        }
    } else {
        chooseChord(doc, settings, request.chord);
        chords = allFingerings(doc);
        if (chords.empty()) {
            throw CommandFailed("nothing to export: the chord has no fingerings");
        }
    }
    // The write result is checked in place. cannotWrite turns its error into the one-line message
    // that names the output file.
    if (const Result<void> written =
            files.write(request.output, sheetText(doc, chords, *request.format));
        !written) {
        throw CommandFailed(cannotWrite(request.output, written.error()));
    }
}

void runImport(Arguments& arguments, std::ostream& out, std::ostream& err, const TextFiles& files) {
    if (arguments.done()) {
        throw UsageError("import needs the sheet's file: import FILE");
    }
    const std::string path = arguments.take();
    // Import takes exactly one path. The first word after it is named in the error, and the rest
    // are not looked at.
    if (!arguments.done()) {
        throw UsageError("unknown argument '" + arguments.peek() + "' for import");
    }
    const Result<ChordProReading> reading = readChordProFile(files, path);
    if (!reading) {
        throw CommandFailed(userMessage(reading.error()) + ": " + path);
    }
    // Skipped lines and the 36-chord cut are only warnings on `err`. The pad is still printed
    // unless no chord was read at all.
    for (const SkippedLine& skipped : reading.value().skipped) {
        err << "melvore-cli: " << path << ':' << skipped.line
            << ": cannot read this line: " << problemText(skipped.problem) << '\n';
    }
    if (reading.value().moreChords) {
        err << "melvore-cli: " << path << ": more than 36 chords: the first 36 were read\n";
    }
    // This check comes after the warnings, so a sheet whose every line was skipped reports each
    // line and then fails, with nothing printed on `out`.
    if (reading.value().chords.empty()) {
        throw CommandFailed(path + ": no chord to read");
    }
    out << padJson(chordProPage(reading.value(), path));
}

}  // namespace melvore::cli
