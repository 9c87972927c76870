/*
 * Fills a ChordRequest one option at a time and counts each option that names a chord, so
 * requireOneChord can insist on exactly one. chooseChord then applies the request: it brings the
 * span and shape settings in line, gives the document its user chords, capo and tuning, and
 * finally chooses the chord in one of three ways.
 */
#include "cli/chord_request.h"

#include "cli/user_dir_file.h"
#include "document/chord_document.h"
#include "music/capo.h"
#include "music/chord_types.h"
#include "settings/settings.h"

namespace melvore::cli {

bool ChordRequest::takeOption(const std::string& word, Arguments& arguments) {
    // 4095 is twelve set bits, one for each note; the flat flags are left at 0.
    if (word == "--mask") {
        const int mask = parseNumber(arguments.valueOf(word), 0, 4095, "--mask");
        notes = SpelledChord{static_cast<NoteMask>(mask), 0};
        ++chordsGiven;
    } else if (word == "--notes") {
        notes = parseNotes(arguments.valueOf(word));
        ++chordsGiven;
    } else if (word == "--chord") {
        // --chord takes two words, the root and then the chord type index.
        root = parseRoot(arguments.valueOf(word));
        type = parseNumber(arguments.valueOf(word), 0, kChordTypeCount - 1, "the chord type");
        ++chordsGiven;
    } else if (word == "--symbol" && takesSymbol) {
        symbol = arguments.valueOf(word);
        checkChordSymbol(*symbol);
        ++chordsGiven;
    } else if (word == "--span") {
        const std::string& value = arguments.valueOf(word);
        if (value != "reduced" && value != "regular") {
            throw UsageError("--span must be reduced or regular, not '" + value + "'");
        }
        span = value == "regular" ? Span::Regular : Span::Reduced;
    } else if (word == "--shapes") {
        const std::string& value = arguments.valueOf(word);
        if (value != "complete" && value != "player") {
            throw UsageError("--shapes must be complete or player, not '" + value + "'");
        }
        shapes = value == "player" ? ShapeKind::Player : ShapeKind::Complete;
    } else if (word == "--user-dir") {
        // The file is read at once; a second --user-dir replaces the first.
        userChords = readUserDirFile(arguments.valueOf(word));
    } else if (word == "--tuning") {
        tuning = parseTuning(arguments.valueOf(word));
    } else if (word == "--capo") {
        capo = parseNumber(arguments.valueOf(word), 0, kHighestCapoFret, word);
    } else {
        // No value is consumed here, so the caller can still handle the word.
        return false;
    }
    return true;
}

void ChordRequest::requireOneChord(const std::string& command) const {
    if (chordsGiven != 1) {
        throw UsageError(
            command + (takesSymbol ? " needs exactly one of --mask, --notes, --chord and --symbol"
                                   : " needs exactly one of --mask, --notes and --chord"));
    }
}

const char* shapeKindName(ShapeKind kind) {
    return kind == ShapeKind::Player ? "player" : "complete";
}

void chooseChord(ChordDocument& doc, Settings& settings, const ChordRequest& request) {
    // toggleSpan flips the span rather than setting it, so it runs only when the setting differs
    // from the request.
    if ((request.span == Span::Regular) != settings->regularSpan()) {
        settings.change([](SettingsRecord& record) { record.toggleSpan(); });
    }
    // Shapes not given count as complete, the same as shapeKindName reports.
    const bool player = request.shapes == ShapeKind::Player;
    if (player != settings->playerShapes) {
        settings.change([player](SettingsRecord& record) { record.playerShapes = player; });
    }
    doc.takeUserDirectory(request.userChords);
    doc.setCapo(request.capo);
    doc.setTuning(request.tuning);
    // Root wins over symbol, symbol over notes; when neither root nor symbol is set, notes is read
    // as set, so this relies on requireOneChord having passed.
    if (request.root) {
        doc.chooseDirectoryChord(noteBitOf(*request.root), request.type, false);
    } else if (request.symbol) {
        doc.chooseChordSymbol(*request.symbol);
    } else {
        doc.acceptNotes(request.notes->mask, request.notes->flatFlags, false);
    }
}

}  // namespace melvore::cli
