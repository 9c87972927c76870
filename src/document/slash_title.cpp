/*
 * Builds the lower title of a copied fingering: the chord's name, a slash and the fingering's
 * lowest sounding note, unless that note is one of the chord's roots. The name comes from the
 * chord symbol when there is one, otherwise from the first reading of the note mask.
 */
#include "document/slash_title.h"

#include <optional>
#include <string_view>

#include "document/chord_document.h"
#include "music/chord_names.h"
#include "music/chord_symbol.h"
#include "music/chord_types.h"
#include "music/slash_bass.h"

namespace melvore {

namespace {

// Names a note as the current chord spells it, without the blank a natural is padded with.
std::string spelled(const ChordDocument& doc, NoteBit note) {
    constexpr FlatFlags kChordSpelling = 2048;
    std::string name = doc.noteName(note, kChordSpelling, false).name;
    // A name of only blanks becomes empty, since npos plus one wraps to 0.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

struct SlashedChord {
    std::string name;
    NoteMask roots;
};

// The chord a slash title starts with, and the roots over which it takes none.
std::optional<SlashedChord> slashedChord(const ChordDocument& doc) {
    const std::string& symbol = doc.chordSymbol();
    if (!symbol.empty()) {
        const std::optional<ChordSymbol> parsed = parseChordSymbol(symbol);
        if (!parsed) {
            return std::nullopt;
        }
        std::string_view name = symbol;
        if (parsed->bass) {
            // When the symbol has a bass, the text is cut at its last slash, so the title carries
            // only the fingering's own bass.
            name = name.substr(0, name.rfind('/'));
        }
        return SlashedChord{std::string(name), parsed->root};
    }
    const std::optional<ChordReading> reading = firstChordReading(doc.noteMask());
    if (!reading) {
        return std::nullopt;
    }
    // The template's first character is dropped and its trailing blanks trimmed before this
    // quality is put after the spelled root.
    std::string quality = std::string(chordTypeAt(reading->type).shortTemplate).substr(1);
    quality.erase(quality.find_last_not_of(' ') + 1);
    return SlashedChord{spelled(doc, noteBitOf(reading->rootIndex)) + quality,
                        builtInChordRoots(doc.noteMask())};
}

}  // namespace

std::string slashTitle(const ChordDocument& doc, const Voicing& voicing) {
    const NoteBit lowest = lowestSoundingNote(voicing, doc.tuningAtCapo());
    // A fingering with no sounding note gets no lower title.
    if (lowest == 0) {
        return {};
    }
    const std::optional<SlashedChord> chord = slashedChord(doc);
    if (!chord || (chord->roots & lowest) != 0) {
        return {};
    }
    return chord->name + "/" + spelled(doc, lowest);
}

}  // namespace melvore
