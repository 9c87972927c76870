#include <optional>

#include "cli/commands.h"
#include "cli/console_ui.h"
#include "cli/json_writer.h"
#include "document/mvwin_doc.h"
#include "music/chord_types.h"
#include "settings/settings_record.h"

namespace melvore::cli {

namespace {

struct VoicingsRequest {
    std::optional<SpelledChord> notes;  // --mask or --notes
    std::optional<int> root;            // --chord ROOT TYPE
    int type = 0;
    Span span = Span::Reduced;
    Tuning tuning = kStandardTuning;
    bool json = false;
};

VoicingsRequest parseRequest(Arguments& arguments) {
    VoicingsRequest request;
    int sources = 0;
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        if (word == "--mask") {
            const int mask = parseNumber(arguments.valueOf(word), 0, 4095, "--mask");
            request.notes = SpelledChord{static_cast<NoteMask>(mask), 0};
            ++sources;
        } else if (word == "--notes") {
            request.notes = parseNotes(arguments.valueOf(word));
            ++sources;
        } else if (word == "--chord") {
            request.root = parseRoot(arguments.valueOf(word));
            request.type = parseNumber(arguments.valueOf(word), 0, kChordTypeCount - 1,
                                       "the chord type");
            ++sources;
        } else if (word == "--span") {
            const std::string& span = arguments.valueOf(word);
            if (span != "reduced" && span != "regular") {
                throw UsageError("--span must be reduced or regular, not '" + span + "'");
            }
            request.span = span == "regular" ? Span::Regular : Span::Reduced;
        } else if (word == "--tuning") {
            request.tuning = parseTuning(arguments.valueOf(word));
        } else if (word == "--json") {
            request.json = true;
        } else {
            throw UsageError("unknown argument '" + word + "' for voicings");
        }
    }
    if (sources != 1) {
        throw UsageError("voicings needs exactly one of --mask, --notes and --chord");
    }
    return request;
}

std::string fretText(std::uint8_t fret) {
    return fret == kNotPlayed ? "x" : std::to_string(fret);
}

void writeText(const CMvwinDoc& doc, std::ostream& out) {
    if (doc.voicingCount() == 0) {
        return;
    }
    out << doc.chordName() << '\n';
    for (int row = 0; row < doc.voicingCount(); ++row) {
        const Voicing voicing = doc.voicing(row);
        for (int string = kStringCount - 1; string >= 0; --string) {
            out << fretText(voicing.frets[string]) << (string == 0 ? "" : " ");
        }
        out << "  window " << int{voicing.window} << '\n';
    }
}

void writeJson(const CMvwinDoc& doc, Span span, std::ostream& out) {
    JsonWriter writer;
    writer.beginObject()
        .key("mask").value(doc.noteMask())
        .key("flatFlags").value(doc.flatFlags())
        .key("name").value(doc.chordName())
        .key("span").value(span == Span::Regular ? "regular" : "reduced")
        .key("tuning").beginArray();
    for (int string = kStringCount - 1; string >= 0; --string) {
        writer.value(doc.NoteName(doc.tuning().notes[string], 0, false).name);
    }
    writer.endArray().key("count").value(doc.voicingCount()).key("voicings").beginArray();
    for (int row = 0; row < doc.voicingCount(); ++row) {
        const Voicing voicing = doc.voicing(row);
        writer.beginObject().key("frets").beginArray();
        for (int string = kStringCount - 1; string >= 0; --string) {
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
    SettingsRecord settings;
    settings.exp = request.span == Span::Regular ? exp_flags::kRegularSpan : 0;
    CMvwinDoc doc(ui);
    doc.finishStartUp(settings);
    doc.setTuning(request.tuning);
    if (request.root) {
        doc.chooseDirectoryChord(noteBitOf(*request.root), request.type, false);
    } else {
        doc.acceptNotes(request.notes->mask, request.notes->flatFlags, 0);
    }
    if (request.json) {
        writeJson(doc, request.span, out);
    } else {
        writeText(doc, out);
    }
}

}  // namespace melvore::cli
