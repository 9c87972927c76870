/*
 * Names a chord given as note words or as one chord symbol, printing the name alone or a JSON
 * object with the note mask, flat flags and whether the chord was found. Options and note words
 * may be mixed in any order.
 */
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/user_dir_file.h"
#include "music/chord_names.h"
#include "music/symbol_chord.h"

namespace melvore::cli {

void runName(Arguments& arguments, std::ostream& out, std::ostream&) {
    bool json = false;
    std::string notes;
    std::optional<std::string> symbol;
    std::vector<UserChord> userChords;
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        if (word == "--json") {
            json = true;
        } else if (word == "--user-dir") {
            // A later --user-dir replaces the chords read by an earlier one.
            userChords = readUserDirFile(arguments.valueOf(word));
        } else if (word == "--symbol") {
            if (symbol) {
                throw UsageError("name takes one --symbol");
            }
            symbol = arguments.valueOf(word);
            checkChordSymbol(*symbol);
        } else if (word.starts_with("--")) {
            throw UsageError("unknown option '" + word + "' for name");
        } else {
            // Every word that is not an option joins the note list, separated by spaces.
            notes += word + ' ';
        }
    }
    if (symbol && !notes.empty()) {
        throw UsageError("name takes notes or --symbol, not both");
    }
    SpelledChord chord;
    std::string name;
    bool named = false;
    if (symbol) {
        const ChordSymbol typed = *parseChordSymbol(*symbol);
        chord = {typed.notes, symbolSpelling(typed)};
        // For a symbol only the built-in names count toward named; the user directory is consulted
        // only for notes.
        named = builtInChordName(chord.mask).has_value();
        name = symbolChordName(*symbol, chord.mask);
    } else {
        chord = parseNotes(notes);
        named = chordNameOf(chord.mask, userChords, name);
    }
    if (!json) {
        out << name << '\n';
        return;
    }
    JsonWriter writer;
    writer.beginObject()
        .key("mask")
        .value(chord.mask)
        .key("flatFlags")
        .value(chord.flatFlags)
        .key("named")
        .value(named)
        .key("name")
        .value(name)
        .endObject();
    out << writer.text() << '\n';
}

}  // namespace melvore::cli
