/*
 * Runs "voicings": it parses a chord request that may take a symbol, plus --json, starts a
 * document on default settings and chooses the chord. It then prints the chord's voicings either
 * as plain text lines or as one JSON object that also describes the request, the tuning and the
 * capo.
 */
#include "cli/chord_request.h"
#include "cli/commands.h"
#include "cli/console_ui.h"
#include "cli/json_writer.h"
#include "document/chord_document.h"
#include "settings/settings.h"

namespace melvore::cli {

namespace {

struct VoicingsRequest {
    ChordRequest chord;
    bool json = false;
};

VoicingsRequest parseRequest(Arguments& arguments) {
    VoicingsRequest request;
    // This is set before parsing so that takeOption accepts a chord symbol for this command.
    request.chord.takesSymbol = true;
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        if (word == "--json") {
            request.json = true;
        } else if (!request.chord.takeOption(word, arguments)) {
            throw UsageError("unknown argument '" + word + "' for voicings");
        }
    }
    request.chord.requireOneChord("voicings");
    return request;
}

std::string fretText(std::uint8_t fret) {
    return fret == kNotPlayed ? "x" : std::to_string(fret);
}

void writeText(const ChordDocument& doc, std::ostream& out) {
    // A chord with no voicings prints nothing at all, not even its name.
    if (doc.voicingCount() == 0) {
        return;
    }
    out << doc.chordName() << '\n';
    for (int row = 0; row < doc.voicingCount(); ++row) {
        const Voicing voicing = doc.voicing(row);
        // Strings run from the highest index down to 0, the same order as the JSON frets below.
        // Frets {0,1,0,2,3,x} at indexes 0..5 print as "x 3 2 0 1 0".
        for (int string = kStringCount - 1; string >= 0; --string) {
            out << fretText(voicing.frets[string]) << (string == 0 ? "" : " ");
        }
        // int{} makes the 8-bit window print as a number rather than as a character.
        out << "  window " << int{voicing.window} << '\n';
    }
}

void writeTextOrNull(JsonWriter& writer, const std::optional<std::string>& text) {
    if (text) {
        writer.value(*text);
    } else {
        writer.null();
    }
}

void writeJson(const ChordDocument& doc, const ChordRequest& request, std::ostream& out) {
    JsonWriter writer;
    writer.beginObject()
        .key("mask")
        .value(doc.noteMask())
        .key("flatFlags")
        .value(doc.flatFlags())
        .key("name")
        .value(doc.chordName())
        .key("symbol");
    writeTextOrNull(writer, request.symbol);
    writer.key("bass");
    // A bass is reported only when a symbol was typed; otherwise both "symbol" and "bass" are
    // null.
    writeTextOrNull(writer, request.symbol ? typedBass(*request.symbol) : std::nullopt);
    writer.key("span")
        .value(request.span == Span::Regular ? "regular" : "reduced")
        .key("shapes")
        .value(shapeKindName(request.shapes.value_or(ShapeKind::Complete)))
        .key("tuning")
        .beginArray();
    for (int string = kStringCount - 1; string >= 0; --string) {
        // The tuning is named from the same string order as the frets, using only the note name
        // from noteName.
        writer.value(doc.noteName(doc.tuning().notes[string], 0, false).name);
    }
    writer.endArray()
        .key("capo")
        .value(doc.capo())
        .key("count")
        .value(doc.voicingCount())
        .key("voicings")
        .beginArray();
    for (int row = 0; row < doc.voicingCount(); ++row) {
        const Voicing voicing = doc.voicing(row);
        writer.beginObject().key("frets").beginArray();
        for (int string = kStringCount - 1; string >= 0; --string) {
            // An unplayed string is written as JSON null rather than a fret number.
            if (voicing.frets[string] == kNotPlayed) {
                writer.null();
            } else {
                writer.value(int{voicing.frets[string]});
            }
        }
        writer.endArray().key("window").value(int{voicing.window}).endObject();
    }
    writer.endArray().endObject();
    out << writer.text() << '\n';
}

}  // namespace

void runVoicings(Arguments& arguments, std::ostream& out, std::ostream& err) {
    const VoicingsRequest request = parseRequest(arguments);
    ConsoleUi ui(err);
    Settings settings;
    ChordDocument doc(settings, ui);
    doc.finishStartUp();
    chooseChord(doc, settings, request.chord);
    if (request.json) {
        writeJson(doc, request.chord, out);
    } else {
        writeText(doc, out);
    }
}

}  // namespace melvore::cli
