/*
 * Prints the whole built-in chord directory, root by root from A and, within a root, type by type,
 * either as tab-separated lines or as one JSON array. Each row's name, note mask and flat spelling
 * are derived from the root and type alone; nothing is read from a file.
 */
#include <array>

#include "cli/commands.h"
#include "cli/json_writer.h"
#include "music/chord_names.h"
#include "music/chord_types.h"

namespace melvore::cli {

namespace {

// The roots in the order the directory pages through them, from A upwards.
constexpr std::array<const char*, kNoteCount> kRootLabels = {
    "A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab"};

}  // namespace

void runDirectory(Arguments& arguments, std::ostream& out, std::ostream&) {
    bool shortNames = false;
    bool json = false;
    // Options may come in any order and may repeat; any other word is a usage error, so nothing is
    // printed.
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        if (word == "--short") {
            shortNames = true;
        } else if (word == "--json") {
            json = true;
        } else {
            throw UsageError("unknown argument '" + word + "' for directory");
        }
    }
    // The array is built in both modes but printed only with --json.
    JsonWriter writer;
    writer.beginArray();
    for (int root = 0; root < kNoteCount; ++root) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            const std::string name = chordTypeName(type, root, shortNames);
            const NoteMask mask = chordMask(root, type);
            const FlatFlags flatFlags = spellingOf(mask);
            if (json) {
                writer.beginObject()
                    .key("root")
                    .value(kRootLabels[root])
                    .key("rootBit")
                    .value(noteBitOf(root))
                    .key("type")
                    .value(type)
                    .key("name")
                    .value(name)
                    .key("mask")
                    .value(mask)
                    .key("flatFlags")
                    .value(flatFlags)
                    .endObject();
            } else {
                // Columns are root label, type number, name, mask and flat flags, with no header
                // line.
                out << kRootLabels[root] << '\t' << type << '\t' << name << '\t' << mask << '\t'
                    << flatFlags << '\n';
            }
        }
    }
    writer.endArray();
    if (json) {
        out << writer.text() << '\n';
    }
}

}  // namespace melvore::cli
