#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "music/player_shape_finder.h"
#include "music/user_chord.h"
#include "music/voicing_finder.h"

namespace melvore {
class ChordDocument;
class Settings;
}  // namespace melvore

namespace melvore::cli {

// The chord a command works on, given by one of --mask, --notes, --chord and (for the
// commands that take it) --symbol, with the span
// (--span), kind of shapes (--shapes), tuning (--tuning) and capo (--capo) its fingerings are
// found in, and the user chords that name it (--user-dir).
struct ChordRequest {
    std::optional<SpelledChord> notes;  // --mask or --notes
    std::optional<int> root;            // --chord ROOT TYPE
    int type = 0;
    std::optional<std::string> symbol;  // --symbol, as typed
    bool takesSymbol = false;           // whether the command offers --symbol
    Span span = Span::Reduced;
    std::optional<ShapeKind> shapes;  // complete when not given
    Tuning tuning = kStandardTuning;
    int capo = 0;
    std::vector<UserChord> userChords;
    int chordsGiven = 0;

    // Takes `word` and its values when it is one of the options above; false for any other.
    bool takeOption(const std::string& word, Arguments& arguments);
    // A command needs exactly one chord.
    void requireOneChord(const std::string& command) const;
};

// "complete" or "player", as --shapes and JSON name the kinds.
const char* shapeKindName(ShapeKind kind);

// Makes the request the document's current chord, in its span, kind of shapes, tuning and
// capo.
void chooseChord(ChordDocument& doc, Settings& settings, const ChordRequest& request);

}  // namespace melvore::cli
