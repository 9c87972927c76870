/*
 * Enumerates a chord's fingerings with a depth-first search over strings, one fret window at a
 * time. findVoicings fills the shared WindowSearch for each window start: for each string, the
 * frets that sound a chord note, or else a single silent choice, plus suffix unions of notes and
 * of start reachability. search then walks strings 0 to 5, cutting hopeless branches with those
 * suffixes, and appends each complete fingering to the output list until it holds kMaxVoicings.
 * The WindowSearch is reused across windows, so every per-window field must be rewritten before
 * each search.
 */
#include "music/voicing_finder.h"

namespace melvore {

namespace {

inline constexpr int kWindowCount = 12;
// fretWindow spans at most five frets (start 8 Regular: 8..12), which sizes each string's choice
// array.
inline constexpr int kMaxWindowFrets = 5;

struct Choice {
    std::uint8_t fret;
    NoteBit note;  // 0 for a silent string
};

// The choices of every string within one window, with what the strings from each index on
// can still contribute; the search below cuts every branch that can no longer succeed.
struct WindowSearch {
    NoteMask chord;
    std::uint8_t start;
    std::array<std::array<Choice, kMaxWindowFrets>, kStringCount> choices;
    std::array<int, kStringCount> choiceCount;
    std::array<NoteMask, kStringCount + 1> notesFrom;       // OR of all choices of strings s..5
    std::array<bool, kStringCount + 1> startReachableFrom;  // some string s..5 can be at start
    std::array<std::uint8_t, kStringCount> frets;
    VoicingList* out;

    void search(int string, NoteMask played, bool atStart) {
        // Choices hold only chord notes, so the union can never exceed `chord`. Equality therefore
        // asks whether all chord notes can still be covered, and the second test asks whether some
        // string can still stand at the first fret.
        if ((played | notesFrom[string]) != chord || !(atStart || startReachableFrom[string])) {
            return;
        }
        // At the end, notesFrom[6] is 0 and startReachableFrom[6] is false, so the check above has
        // already demanded played == chord and atStart.
        if (string == kStringCount) {
            out->rows[out->count++] = Voicing{frets, start};
            return;
        }
        // Checking the count before each descent keeps every append within the 150 rows.
        for (int i = 0; i < choiceCount[string] && out->count < kMaxVoicings; ++i) {
            const Choice& choice = choices[string][i];
            frets[string] = choice.fret;
            // Choices go up by fret, so fingerings come out ordered by the 1st string's fret
            // first.
            search(string + 1, played | choice.note, atStart || choice.fret == start);
        }
    }
};

}  // namespace

// Examples: Regular start 3 gives 3..6, Regular start 8 gives 8..12, Reduced start 0 gives 0..3,
// and Reduced start 5 gives 5..7.
FretWindow fretWindow(int start, Span span) {
    const int regular = span == Span::Regular ? 1 : 0;
    int extra = start >= 8 ? regular + 1 : regular;
    if (start == 0 && span == Span::Reduced) {
        extra = 1;
    }
    return {start, start + 2 + extra};
}

void findVoicings(NoteMask mask, const FretNoteGrid& grid, Span span, VoicingList& out) {
    out.count = 0;
    WindowSearch window{};
    window.chord = mask;
    window.out = &out;
    for (int start = 0; start < kWindowCount && out.count < kMaxVoicings; ++start) {
        const FretWindow frets = fretWindow(start, span);
        window.start = static_cast<std::uint8_t>(start);
        // Sentinels past the 6th string end the suffix unions.
        window.notesFrom[kStringCount] = 0;
        window.startReachableFrom[kStringCount] = false;
        for (int string = kStringCount - 1; string >= 0; --string) {
            int count = 0;
            bool startReachable = false;
            NoteMask notes = 0;
            for (int fret = frets.first; fret <= frets.last; ++fret) {
                const NoteBit note = grid.noteAt(string, fret);
                // Only chord notes become choices, so no fingering sounds a note outside the
                // chord.
                if ((note & mask) != 0) {
                    window.choices[string][count++] = {static_cast<std::uint8_t>(fret), note};
                    notes |= note;
                    startReachable = startReachable || fret == start;
                }
            }
            // A string is silent only when no fret in the window sounds a chord note; otherwise
            // silence is not offered.
            if (count == 0) {
                window.choices[string][count++] = {kNotPlayed, 0};
            }
            window.choiceCount[string] = count;
            window.notesFrom[string] = notes | window.notesFrom[string + 1];
            window.startReachableFrom[string] =
                startReachable || window.startReachableFrom[string + 1];
        }
        window.search(0, 0, false);
    }
}

}  // namespace melvore
