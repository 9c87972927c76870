/*
 * Runs "html read" and "html write". Read loads a page file, turns a refusal into a CommandFailed,
 * and prints the page as pad JSON. Write parses chord options, setting options and its own
 * options. It then reads the pad, creates the GUI application, loads the user's stored settings
 * and applies the edits. Next it shows the pad, the chord, its fretboard or one of its pages,
 * saves the page, and can write a PDF beside it.
 */
#include "cli_drawing/html_command.h"

#include <QSettings>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "cli/chord_request.h"
#include "cli/console_ui.h"
#include "cli/pad_json.h"
#include "cli/text_file.h"
#include "cli/write_failure.h"
#include "cli_drawing/gui_application.h"
#include "document/chord_document.h"
#include "document/html_page_commands.h"
#include "draw/document_pdf.h"
#include "draw/faces.h"
#include "draw/paint_context.h"
#include "platform/proven_write.h"
#include "platform/qsettings_store.h"
#include "platform/qt_text_files.h"
#include "settings/settings_io.h"

namespace melvore::cli {

namespace {

struct WriteRequest {
    std::string output;
    std::string padFile;
    ChordRequest chord;
    std::optional<std::string> page;
    bool fretboard = false;
    std::optional<FlatFlags> flatFlags;
    bool pdf = false;
    // Settings options are kept as edits because the user's settings are loaded only after
    // parsing. They run in the order given, so a later option overrides an earlier one.
    std::vector<std::function<void(SettingsRecord&)>> settings;
};

int parseColour(const std::string& option, const std::string& text) {
    // Exactly six hex digits are required. For example, "ff8000" becomes 0xFF8000, which is
    // 16744448.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw UsageError(option + " needs six hexadecimal digits RRGGBB, not '" + text + "'");
    }
    return std::stoi(text, nullptr, 16);
}

// Takes `word` when it is one of the options that stand for a setting.
bool takeSetting(const std::string& word, Arguments& arguments, WriteRequest& request) {
    auto& edits = request.settings;
    if (word == "--size") {
        const int size = parseNumber(arguments.valueOf(word), 3, 6, word);
        // This uses the same mapping as the drawing options: size 6 gives mode 0, and size 3 gives
        // mode 3.
        edits.push_back([size](SettingsRecord& r) { r.setSizeMode(6 - size); });
    } else if (word == "--german") {
        edits.push_back([](SettingsRecord& r) { r.german = true; });
    } else if (word == "--notefret") {
        edits.push_back([](SettingsRecord& r) { r.noteFret = true; });
    } else if (word == "--left-handed") {
        edits.push_back([](SettingsRecord& r) { r.leftHanded = true; });
    } else if (word == "--clear-diagrams") {
        edits.push_back([](SettingsRecord& r) { r.clearDiagrams = true; });
    } else if (word == "--slash-names") {
        edits.push_back([](SettingsRecord& r) { r.slashNames = true; });
    } else if (word == "--titles-bottom") {
        edits.push_back([](SettingsRecord& r) { r.chordTitleTop = false; });
    } else if (word == "--inline-style") {
        edits.push_back([](SettingsRecord& r) { r.htmlInlineStyle = true; });
    } else if (word == "--txtcol") {
        const int colour = parseColour(word, arguments.valueOf(word));
        edits.push_back([colour](SettingsRecord& r) { r.htmlText = colour; });
    } else if (word == "--bgcol") {
        const int colour = parseColour(word, arguments.valueOf(word));
        edits.push_back([colour](SettingsRecord& r) { r.htmlBackground = colour; });
    } else if (word == "--font-index") {
        const int index = parseNumber(arguments.valueOf(word), 0, 999, word);
        edits.push_back([index](SettingsRecord& r) { r.htmlFontIndex = index; });
    } else {
        return false;
    }
    return true;
}

WriteRequest parseWrite(Arguments& arguments) {
    WriteRequest request;
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        // Chord options win over setting options, and both win over the write options below.
        if (request.chord.takeOption(word, arguments) || takeSetting(word, arguments, request)) {
            continue;
        }
        if (word == "-o") {
            request.output = arguments.valueOf(word);
        } else if (word == "--scratchpad") {
            request.padFile = arguments.valueOf(word);
        } else if (word == "--page") {
            request.page = arguments.valueOf(word);
        } else if (word == "--fretboard") {
            request.fretboard = true;
        } else if (word == "--flat-flags") {
            // The range 0..0xFFFF keeps the value within 16 bits.
            request.flatFlags =
                static_cast<FlatFlags>(parseNumber(arguments.valueOf(word), 0, 0xFFFF, word));
        } else if (word == "--pdf") {
            request.pdf = true;
        } else {
            throw UsageError("unknown argument '" + word + "' for html write");
        }
    }
    if (request.output.empty()) {
        throw UsageError("html write needs the page's file: -o FILE");
    }
    const bool pad = !request.padFile.empty();
    // As in export, exactly one of a pad or chords must be given.
    if (pad == (request.chord.chordsGiven > 0)) {
        throw UsageError("html write needs either --scratchpad PAD.json or one chord");
    }
    if (pad && request.fretboard) {
        throw UsageError("--fretboard shows a chord, not a scratch pad");
    }
    // --page applies only to a chord shown as pages, not to a pad or a fretboard.
    if (request.page && (pad || request.fretboard)) {
        throw UsageError("--page chooses a page of a chord's fingerings");
    }
    if (!pad) {
        request.chord.requireOneChord("html write");
    }
    return request;
}

// The user's settings as the program reads them.
SettingsRecord userSettings() {
    // This reads the same settings store the program reads.
    QSettings storage("Daskor", "Melvore");
    const QSettingsStore store(storage);
    SettingsRecord record;
    loadSettings(store, record, currentLoadContext());
    return record;
}

void showChord(ChordDocument& doc, Settings& settings, const WriteRequest& request) {
    // Notes given with mask 0 mean no chord: only the tuning is set, and chooseChord is skipped.
    const bool noChord = request.chord.notes && request.chord.notes->mask == 0;
    if (noChord) {
        doc.setTuning(request.chord.tuning);
    } else {
        chooseChord(doc, settings, request.chord);
    }
    // The same notes are accepted again with the requested flat flags, but only when those flags
    // differ from the current ones.
    if (request.flatFlags && *request.flatFlags != doc.flatFlags()) {
        doc.acceptNotes(doc.noteMask(), *request.flatFlags, false);
    }
}

void runWrite(Arguments& arguments, std::ostream& err) {
    const WriteRequest request = parseWrite(arguments);
    std::optional<LoadedPage> pad;
    if (!request.padFile.empty()) {
        // The pad is read before Qt starts, so a bad pad file fails first.
        pad = padFromJson(readTextFile(QtTextFiles(), request.padFile));
    }
    // The application lives until runWrite returns. It is null when an application already exists.
    const std::unique_ptr<QGuiApplication> application = guiApplication();
    SettingsRecord record = userSettings();
    for (const auto& edit : request.settings) {
        edit(record);
    }
    // The page's frets are counted from the capo the command line gives, none by default.
    record.capo = request.chord.capo;
    // Faces are checked after the edits, against the record the document will use.
    const ViewFaces faces = checkFaces(record, installedFaces());
    Settings settings(std::move(record));
    ConsoleUi ui(err);
    ChordDocument doc(settings, ui);
    doc.finishStartUp();
    // The page stays 0 for a pad or a fretboard, and is later passed to documentPdf.
    int page = 0;
    if (pad) {
        showOnScratchPad(doc, *pad, request.chord.tuning);
    } else {
        showChord(doc, settings, request);
        if (request.fretboard) {
            doc.toggleFretboard();
        } else {
            // A chord without fingerings still has its one, empty page.
            page =
                parseNumber(request.page.value_or("1"), 1, std::max(1, doc.pageCount()), "--page") -
                1;
            for (int i = 0; i < page; ++i) {
                doc.showNextPage();
            }
        }
    }
    QtTextFiles files;
    const Result<void> written = savePage(doc, settings.record(), files, request.output);
    if (!written) {
        throw CommandFailed(cannotWrite(request.output, written.error()));
    }
    // The PDF is written only after the page itself was saved.
    if (request.pdf) {
        // The PDF goes in the output's directory, named by pageBaseName of the output plus ".pdf".
        const std::filesystem::path pdf = std::filesystem::path(request.output).parent_path() /
                                          (pageBaseName(request.output) + ".pdf");
        const PaintContext context{.doc = doc, .settings = settings.record(), .faces = faces};
        if (const Result<void> pdfWritten =
                writeDrawnFile(pdf.string(), documentPdf(context, page));
            !pdfWritten) {
            throw CommandFailed(cannotWrite(pdf.string(), pdfWritten.error()));
        }
    }
}

void runRead(Arguments& arguments, std::ostream& out) {
    if (arguments.done()) {
        throw UsageError("html read needs the page's file: html read FILE");
    }
    const std::string path = arguments.take();
    if (!arguments.done()) {
        throw UsageError("unknown argument '" + arguments.peek() + "' for html read");
    }
    const QtTextFiles files;
    const Result<PageReading> reading = readPageFile(files, path);
    if (!reading) {
        throw CommandFailed(userMessage(reading.error()) + ": " + path);
    }
    // A refusal is reported by its own text, without the path appended.
    if (const auto* refusal = std::get_if<PageRefusal>(&reading.value())) {
        throw CommandFailed(refusalText(*refusal));
    }
    out << padJson(std::get<LoadedPage>(reading.value()));
}

}  // namespace

void runHtml(Arguments& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.done()) {
        throw UsageError("html needs read or write");
    }
    // The verb is taken first; the rest of the arguments belong to read or write.
    const std::string& verb = arguments.take();
    if (verb == "read") {
        runRead(arguments, out);
    } else if (verb == "write") {
        runWrite(arguments, err);
    } else {
        throw UsageError("html needs read or write, not '" + verb + "'");
    }
}

}  // namespace melvore::cli
