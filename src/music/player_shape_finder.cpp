/*
 * Finds playable fingerings of a note set on a tuning, one fret window at a time. For each start
 * fret, WindowSearch::prepare lists every string's choices and what the strings from each depth on
 * could still add. search then walks the strings from the sixth up, carrying a Hand value and
 * cutting any branch that canSucceed rules out. Each window's finished shapes are sorted by
 * comesBefore and appended until the output holds kMaxVoicings.
 */
#include "music/player_shape_finder.h"

#include <algorithm>
#include <vector>

namespace melvore {

namespace {

inline constexpr int kWindowCount = 12;
// A string's choices in one window: muted, open, and each fret of the window.
inline constexpr int kMaxChoices = 7;
// The starting value of every lowest-pitch minimum. A muted choice carries it but never reaches
// the comparison, because Hand::with returns first for a mute.
inline constexpr int kNoPitch = 255;

struct Choice {
    std::uint8_t fret;
    NoteBit note;  // 0 for a muted string
    int pitch;     // kNoPitch for a muted string
};

struct Found {
    Voicing shape;
    int sounding;
    int fingers;
    int innerMutes;
};

// Fuller and easier shapes first, then the order findVoicings lists fingerings in.
bool comesBefore(const Found& a, const Found& b) {
    if (a.sounding != b.sounding) {
        return a.sounding > b.sounding;
    }
    if (a.fingers != b.fingers) {
        return a.fingers < b.fingers;
    }
    if (a.innerMutes != b.innerMutes) {
        return a.innerMutes < b.innerMutes;
    }
    return a.shape.frets < b.shape.frets;
}

// What the strings chosen so far hold; strings are taken from the 6th up, so that the bass is
// settled early and the muted strings between sounding ones can be counted as they come.
struct Hand {
    NoteMask played = 0;
    int sounding = 0;
    int lowestPitch = kNoPitch;
    NoteBit lowestNote = 0;
    int fretted = 0;
    int lowestFret = kNotPlayed;
    int atLowestFret = 0;
    bool atStart = false;
    bool seenSounding = false;
    int pendingMutes = 0;
    int innerMutes = 0;

    // Fingers the shape needs at least, whatever the strings still to come add.
    int fewestFingers() const { return fretted == 0 ? 0 : fretted - atLowestFret + 1; }

    // Example, strings from the 6th: x 3 2 x 1 x. The first mute comes before any sounding string
    // and is ignored. The second waits in pendingMutes and becomes an inner mute when the 1
    // arrives. The last mute stays pending and never counts.
    Hand with(const Choice& choice, std::uint8_t start) const {
        Hand next = *this;
        if (choice.note == 0) {
            next.pendingMutes += seenSounding ? 1 : 0;
            return next;
        }
        next.played |= choice.note;
        ++next.sounding;
        if (choice.pitch < lowestPitch) {
            next.lowestPitch = choice.pitch;
            next.lowestNote = choice.note;
        }
        next.innerMutes += pendingMutes;
        next.pendingMutes = 0;
        next.seenSounding = true;
        // A shape belongs to this window only if some sounding string sits on the start fret.
        next.atStart = atStart || choice.fret == start;
        if (choice.fret != 0) {
            ++next.fretted;
            // A lower fret restarts the count, because only strings at the lowest fret can share a
            // barre.
            if (choice.fret < lowestFret) {
                next.lowestFret = choice.fret;
                next.atLowestFret = 1;
            } else if (choice.fret == lowestFret) {
                ++next.atLowestFret;
            }
        }
        return next;
    }
};

struct WindowSearch {
    NoteMask chord;
    NoteMask bassNotes;
    std::uint8_t start;
    int lastFretOfFirstWindow;
    // Indexed by depth: depth d chooses for string 5 - d.
    std::array<std::array<Choice, kMaxChoices>, kStringCount> choices;
    std::array<int, kStringCount> choiceCount;
    std::array<NoteMask, kStringCount + 1> notesFrom;
    std::array<bool, kStringCount + 1> startReachableFrom;
    std::array<int, kStringCount + 1> lowestPitchFrom;
    std::array<std::uint8_t, kStringCount> frets;
    std::vector<Found>* found;

    bool canSucceed(int depth, const Hand& hand) const {
        const int stringsLeft = kStringCount - depth;
        // Choices only offer chord notes, so equality means the strings left can still cover every
        // missing note. The bass test passes while the lowest note so far is a bass note or a
        // later string could still sound lower.
        return (hand.played | notesFrom[depth]) == chord &&
               (hand.atStart || startReachableFrom[depth]) &&
               hand.sounding + stringsLeft >= kMinSoundingStrings && hand.innerMutes <= 1 &&
               hand.fewestFingers() <= kMaxFingers &&
               (bassNotes == 0 || (hand.lowestNote & bassNotes) != 0 ||
                lowestPitchFrom[depth] < hand.lowestPitch);
    }

    // A shape with open strings that fits window 0 is that window's.
    bool belongsToFirstWindow() const {
        if (start == 0 || std::find(frets.begin(), frets.end(), 0) == frets.end()) {
            return false;
        }
        return std::all_of(frets.begin(), frets.end(), [this](std::uint8_t fret) {
            return fret == kNotPlayed || fret <= lastFretOfFirstWindow;
        });
    }

    void search(int depth, const Hand& hand) {
        if (!canSucceed(depth, hand)) {
            return;
        }
        // At the last depth the bass and finger tests are redone exactly. canSucceed only bounded
        // them, and fingersOf counts more than fewestFingers when an open string blocks a barre.
        if (depth == kStringCount) {
            const Voicing shape{frets, start};
            const int fingers = fingersOf(shape);
            if (hand.played == chord && (bassNotes == 0 || (hand.lowestNote & bassNotes) != 0) &&
                fingers <= kMaxFingers && !belongsToFirstWindow()) {
                found->push_back({shape, hand.sounding, fingers, hand.innerMutes});
            }
            return;
        }
        const int string = kStringCount - 1 - depth;
        for (int i = 0; i < choiceCount[depth]; ++i) {
            const Choice& choice = choices[depth][i];
            // Each depth overwrites its own string before going deeper. So by the time depth
            // reaches kStringCount, every fret left behind by an earlier branch has been replaced.
            frets[string] = choice.fret;
            search(depth + 1, hand.with(choice, start));
        }
    }

    void prepare(const FretNoteGrid& grid, const Tuning& tuning, FretWindow window) {
        notesFrom[kStringCount] = 0;
        startReachableFrom[kStringCount] = false;
        lowestPitchFrom[kStringCount] = kNoPitch;
        // Built from the highest depth down, so each ...From entry gathers what the strings at
        // that depth and beyond can offer. Index kStringCount is the empty end.
        for (int depth = kStringCount - 1; depth >= 0; --depth) {
            const int string = kStringCount - 1 - depth;
            int count = 0;
            NoteMask notes = 0;
            int lowest = kNoPitch;
            bool startReachable = false;
            const auto offer = [&](int fret) {
                const NoteBit note = grid.noteAt(string, fret);
                if ((note & chord) == 0) {
                    return;
                }
                const int pitch = tuning.pitches[string] + fret;
                choices[depth][count++] = {static_cast<std::uint8_t>(fret), note, pitch};
                notes |= note;
                lowest = std::min(lowest, pitch);
                startReachable = startReachable || fret == start;
            };
            // The open string is offered separately only when the window does not begin at fret 0.
            // The mute is always each string's last choice.
            if (window.first != 0) {
                offer(0);
            }
            for (int fret = window.first; fret <= window.last; ++fret) {
                offer(fret);
            }
            choices[depth][count++] = {kNotPlayed, 0, kNoPitch};
            choiceCount[depth] = count;
            notesFrom[depth] = notes | notesFrom[depth + 1];
            startReachableFrom[depth] = startReachable || startReachableFrom[depth + 1];
            lowestPitchFrom[depth] = std::min(lowest, lowestPitchFrom[depth + 1]);
        }
    }
};

}  // namespace

// Example, frets by string 0..5: 1 1 2 3 3 1. Six strings are fretted, and fret 1 is on strings 0,
// 1 and 5 with no open string between them. One barre covers those three, so the shape needs 6 - 3
// + 1 = 4 fingers.
int fingersOf(const Voicing& shape) {
    int fretted = 0;
    int lowest = kNotPlayed;
    for (const std::uint8_t fret : shape.frets) {
        if (fret != 0 && fret != kNotPlayed) {
            ++fretted;
            lowest = std::min<int>(lowest, fret);
        }
    }
    if (fretted == 0) {
        return 0;
    }
    int first = kStringCount;
    int last = -1;
    int barred = 0;
    for (int string = 0; string < kStringCount; ++string) {
        if (shape.frets[string] == lowest) {
            first = std::min(first, string);
            last = string;
            ++barred;
        }
    }
    if (barred < 2) {
        return fretted;
    }
    // A barre would stop an open string under it.
    for (int string = first; string <= last; ++string) {
        if (shape.frets[string] == 0) {
            return fretted;
        }
    }
    return fretted - barred + 1;
}

void findPlayerShapes(NoteMask mask, NoteMask bassNotes, const Tuning& tuning, Span span,
                      VoicingList& out) {
    out.count = 0;
    if (mask == 0) {
        return;
    }
    const FretNoteGrid grid(tuning.notes);
    std::vector<Found> found;
    found.reserve(kMaxVoicings);
    WindowSearch window{};
    window.chord = mask;
    window.bassNotes = bassNotes;
    window.lastFretOfFirstWindow = fretWindow(0, span).last;
    window.found = &found;
    // found is cleared for every window, so shapes are ordered by window first and by comesBefore
    // only within a window.
    for (int start = 0; start < kWindowCount && out.count < kMaxVoicings; ++start) {
        window.start = static_cast<std::uint8_t>(start);
        window.prepare(grid, tuning, fretWindow(start, span));
        found.clear();
        window.search(0, Hand{});
        std::sort(found.begin(), found.end(), comesBefore);
        for (const Found& shape : found) {
            if (out.count == kMaxVoicings) {
                break;
            }
            out.rows[out.count++] = shape.shape;
        }
    }
}

}  // namespace melvore
