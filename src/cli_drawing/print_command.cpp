/*
 * Runs the print command: parses the options into a request, makes a drawing document show either
 * a chosen chord (optionally its fretboard) or a scratch pad read from a JSON file, and paints the
 * print job's pages into a PDF held in memory. The PDF goes to the output path only after
 * painting. An empty job ends the command with an error before any file is touched, and a failed
 * painting leaves the bytes empty.
 */
#include "cli_drawing/print_command.h"

#include <memory>

#include <QBuffer>
#include <QPdfWriter>

#include "cli/chord_request.h"
#include "cli/file_bytes.h"
#include "cli/pad_json.h"
#include "cli/write_failure.h"
#include "cli_drawing/drawing_document.h"
#include "cli_drawing/gui_application.h"
#include "document/chord_document.h"
#include "document/print_job.h"
#include "draw/printed_pages.h"
#include "platform/proven_write.h"

namespace melvore::cli {

namespace {

// Filled by parseRequest; a scratch pad and a chord exclude each other, and output must be set
// once parsing ends.
struct PrintRequest {
    ChordRequest chord;
    DrawingOptions drawing;
    bool fretboard = false;
    std::string scratchPad;  // the JSON file
    std::string output;
};

PrintRequest parseRequest(Arguments& arguments) {
    PrintRequest request;
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        // The shared chord and drawing options are offered each word first; only words neither of
        // them takes reach the print-specific checks below.
        if (request.chord.takeOption(word, arguments) ||
            request.drawing.takeOption(word, arguments)) {
            continue;
        }
        if (word == "--fretboard") {
            request.fretboard = true;
        } else if (word == "--scratchpad") {
            request.scratchPad = arguments.valueOf(word);
        } else if (word == "-o") {
            request.output = arguments.valueOf(word);
        } else {
            throw UsageError("unknown argument '" + word + "' for print");
        }
    }
    // Exactly one source: with no --scratchpad one chord is required; with it, any chord option or
    // --fretboard is rejected, so "print --scratchpad pad.json --mask 5 -o a.pdf" fails here.
    if (request.scratchPad.empty()) {
        request.chord.requireOneChord("print");
    } else if (request.chord.chordsGiven != 0 || request.fretboard) {
        throw UsageError("print takes either a chord or --scratchpad, not both");
    }
    if (request.output.empty()) {
        throw UsageError("print needs an output file: -o OUT.pdf");
    }
    return request;
}

LoadedPage readScratchPadFile(const std::string& path) {
    const std::optional<std::string> text = readFileBytes(path);
    if (!text) {
        throw CommandFailed("--scratchpad: cannot read '" + path + "'");
    }
    return padFromJson(*text);
}

// Makes the document show what is to be printed.
void showRequest(ChordDocument& doc, Settings& settings, const PrintRequest& request) {
    // A scratch pad replaces the chord entirely, but the tuning from the chord options is still
    // passed along.
    if (!request.scratchPad.empty()) {
        showOnScratchPad(doc, readScratchPadFile(request.scratchPad), request.chord.tuning);
        return;
    }
    chooseChord(doc, settings, request.chord);
    if (request.fretboard) {
        doc.toggleFretboard();
    }
}

}  // namespace

void runPrint(Arguments& arguments, std::ostream&, std::ostream& err) {
    const PrintRequest request = parseRequest(arguments);
    const std::unique_ptr<QGuiApplication> application = guiApplication();

    DrawingDocument drawing(request.drawing, err);
    ChordDocument& doc = drawing.doc();
    showRequest(doc, drawing.settings(), request);
    const PrintJob job = printJobOf(doc);
    // Checked before any PDF is drawn, so nothing is written when there is nothing to print.
    if (job.pageCount == 0) {
        throw CommandFailed(doc.scratchPadMode() ? "nothing to print: the scratch pad is empty"
                                                 : "nothing to print: the chord has no fingerings");
    }

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Melvore"));
        writer.setTitle(QString::fromStdString(doc.scratchPadMode() ? doc.scratchPad().pageTitle()
                                                                    : doc.chordName()));
        orientPaper(writer, job);
        if (!printPages(writer, drawing.paintContext(), 1, job.pageCount)) {
            // Cleared so that a partly painted PDF is not written out as if it were whole.
            bytes.clear();
        }
    }
    if (const Result<void> written = writeDrawnFile(request.output, bytes); !written) {
        throw CommandFailed(cannotWrite(request.output, written.error()));
    }
}

}  // namespace melvore::cli
