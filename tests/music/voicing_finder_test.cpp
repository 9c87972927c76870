/*
 * Checks the voicing search against hand-listed shapes, known counts and a brute-force search
 * written here. find wraps findVoicings: it builds the fret grid from a tuning's notes only and
 * returns the first count rows of the fixed list. bruteForce walks the twelve start frets in order
 * and, within each window, every fret combination in string order. Matching it therefore also
 * checks the order of the rows and the point where the cap cuts them off.
 */
#include "music/voicing_finder.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "music/chord_types.h"

namespace melvore {
namespace {

using Frets = std::array<std::uint8_t, kStringCount>;
constexpr std::uint8_t X = kNotPlayed;

std::vector<Voicing> find(NoteMask mask, Span span, const Tuning& tuning = kStandardTuning) {
    VoicingList list;
    findVoicings(mask, FretNoteGrid(tuning.notes), span, list);
    // Only the first count rows of the fixed-size list are results.
    return {list.rows.begin(), list.rows.begin() + list.count};
}

// The search exactly as the fret windows define it: every combination of frets from the
// first to the last chord-note fret of each string, checked one by one.
std::vector<Voicing> bruteForce(NoteMask mask, Span span, const Tuning& tuning) {
    const FretNoteGrid grid(tuning.notes);
    std::vector<Voicing> rows;
    for (int start = 0; start < 12; ++start) {
        const FretWindow window = fretWindow(start, span);
        // lo and hi bound each string's loop to the first and last frets in the window that sound
        // a chord note. When there is none, both are X, so that string's loop runs once, silent.
        std::array<int, kStringCount> lo{}, hi{};
        for (int s = 0; s < kStringCount; ++s) {
            lo[s] = hi[s] = X;
            for (int f = window.first; f <= window.last; ++f) {
                if (grid.noteAt(s, f) & mask) {
                    if (lo[s] == X)
                        lo[s] = f;
                    hi[s] = f;
                }
            }
        }
        // A fret that sounds no chord note holds 0, as does the silent mark.
        auto cell = [&](int s, int f) -> NoteBit {
            const NoteBit note = grid.noteAt(s, f);
            return (note & mask) != 0 ? note : 0;
        };
        Frets f{};
        // The 1st string is the outermost loop, so within a window the rows are ordered by the 1st
        // string's fret, then the 2nd's, and so on; that is why the A major table lists 9 before
        // 12 at window 9.
        for (f[0] = lo[0]; f[0] <= hi[0]; ++f[0])
            for (f[1] = lo[1]; f[1] <= hi[1]; ++f[1])
                for (f[2] = lo[2]; f[2] <= hi[2]; ++f[2])
                    for (f[3] = lo[3]; f[3] <= hi[3]; ++f[3])
                        for (f[4] = lo[4]; f[4] <= hi[4]; ++f[4])
                            for (f[5] = lo[5]; f[5] <= hi[5]; ++f[5]) {
                                NoteMask played = 0;
                                // A string that has a chord note in the window must sound one. A
                                // fret inside lo..hi that sounds no chord note rejects the
                                // combination; only strings with no chord note in the window stay
                                // silent.
                                bool everyBoundStringSounds = true;
                                // At least one string must sit exactly on the start fret for a
                                // combination to count under this window.
                                bool atStart = false;
                                for (int s = 0; s < kStringCount; ++s) {
                                    played |= cell(s, f[s]);
                                    everyBoundStringSounds =
                                        everyBoundStringSounds && (lo[s] == X || cell(s, f[s]));
                                    atStart = atStart || f[s] == start;
                                }
                                // The cap counts rows across all windows, so once kMaxVoicings
                                // rows are kept, later windows add nothing.
                                if (played == mask && rows.size() < kMaxVoicings &&
                                    everyBoundStringSounds && atStart) {
                                    rows.push_back({f, static_cast<std::uint8_t>(start)});
                                }
                            }
    }
    return rows;
}

TEST(FindVoicings, ListsTheWholeAMajorTable) {
    const std::vector<Voicing> expected = {
        {{0, 2, 2, 2, 0, 0}, 0},      {{X, 2, 2, 2, 4, X}, 2},       {{5, 5, 6, X, 4, 5}, 4},
        {{5, 5, 6, 7, 7, 5}, 5},      {{X, X, 6, 7, 7, X}, 6},       {{9, X, 9, 7, 7, 9}, 7},
        {{9, 10, 9, 11, 12, 9}, 9},   {{9, 10, 9, 11, 12, 12}, 9},   {{12, 10, 9, 11, 12, 9}, 9},
        {{12, 10, 9, 11, 12, 12}, 9}, {{12, 10, X, 11, 12, 12}, 10}, {{12, 14, 14, 11, 12, 12}, 11},
    };
    // Each row lists frets from the 1st string to the 6th, then the window's start fret, so the
    // first row plays both E strings open.
    EXPECT_EQ(find(145, Span::Reduced), expected);
}

TEST(FindVoicings, CountsTheKnownChordsInBothSpans) {
    struct Count {
        NoteMask mask;
        int reduced;
        int regular;
    };
    for (const Count& c : {Count{145, 12, 13}, Count{1160, 12, 20}, Count{1162, 23, 57},
                           Count{585, 23, 48}, Count{1685, 14, 26}, Count{2180, 10, 10}}) {
        EXPECT_EQ(find(c.mask, Span::Reduced).size(), std::size_t(c.reduced)) << c.mask;
        if (c.mask != 2180) {
            EXPECT_EQ(find(c.mask, Span::Regular).size(), std::size_t(c.regular)) << c.mask;
        }
    }
}

TEST(FindVoicings, FirstRowsMatchTheKnownShapes) {
    const std::vector<Voicing> aRegular = find(145, Span::Regular);
    EXPECT_EQ(aRegular[0], (Voicing{{0, 2, 2, 2, 0, 0}, 0}));
    EXPECT_EQ(aRegular[1], (Voicing{{5, 2, 2, 2, 4, 5}, 2}));
    // The open 6th string sounds E, a chord note, so it is played.
    EXPECT_EQ(find(1160, Span::Reduced)[0], (Voicing{{0, 1, 0, 2, 3, 0}, 0}));
    EXPECT_EQ(find(1160, Span::Regular)[0], (Voicing{{0, 1, 0, 2, 3, 0}, 0}));
    EXPECT_EQ(find(2180, Span::Reduced)[1], (Voicing{{X, X, 1, 2, 2, X}, 1}));
}

TEST(FindVoicings, FindsNothingForNoNotesOrTooManyNotes) {
    EXPECT_TRUE(find(0, Span::Regular).empty());
    // Six strings sound at most six notes, so no voicing can cover all twelve bits of 4095.
    EXPECT_TRUE(find(4095, Span::Regular).empty());
}

TEST(FindVoicings, StopsAtOneHundredAndFiftyKeepingTheLowestWindows) {
    // With every string on E, three neighbouring notes can be played in very many ways.
    const Tuning allE = {{128, 128, 128, 128, 128, 128}, {64, 59, 55, 50, 45, 40}};
    // Mask 7 is A, A# and B, the bits 1, 2 and 4.
    const std::vector<Voicing> rows = find(7, Span::Reduced, allE);
    ASSERT_EQ(rows.size(), std::size_t{kMaxVoicings});
    EXPECT_EQ(rows, bruteForce(7, Span::Reduced, allE));
    // The last row comes from a window that starts before fret 11, so the cap stopped the search
    // early and the rows it kept come from the lowest windows.
    EXPECT_LT(rows.back().window, 11);
}

// The pruned search must give exactly the rows, in exactly the order, that checking every
// candidate gives: over every directory chord, both spans and several tunings.
TEST(FindVoicings, AgreesWithCheckingEveryCandidate) {
    std::set<NoteMask> chords;
    for (int root = 0; root < kNoteCount; ++root) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            chords.insert(chordMask(root, type));
        }
    }
    // Extras beyond the directory: single notes, small sets and 0xFFF, which both searches must
    // leave empty.
    for (NoteMask extra : {1, 3, 5, 0x111, 0x421, 0xFFF}) {
        chords.insert(extra);
    }
    const Tuning tunings[] = {kStandardTuning,
                              kNamedTunings[3].tuning,
                              {{32, 4, 1024, 32, 1, 32}, {62, 59, 55, 50, 45, 38}}};
    for (const Tuning& tuning : tunings) {
        for (NoteMask chord : chords) {
            for (Span span : {Span::Reduced, Span::Regular}) {
                ASSERT_EQ(find(chord, span, tuning), bruteForce(chord, span, tuning))
                    << "chord " << chord << " span " << int(span);
            }
        }
    }
}

TEST(FretWindow, WidensWithTheSpanAndHigherUp) {
    // From fret 0 or 1 both spans end at fret 3; from a higher start the window reaches further,
    // up to 15 when Regular starts at 11.
    EXPECT_EQ(fretWindow(0, Span::Reduced).last, 3);
    EXPECT_EQ(fretWindow(0, Span::Regular).last, 3);
    EXPECT_EQ(fretWindow(1, Span::Reduced).last, 3);
    EXPECT_EQ(fretWindow(7, Span::Regular).last, 10);
    EXPECT_EQ(fretWindow(8, Span::Reduced).last, 11);
    EXPECT_EQ(fretWindow(11, Span::Regular).last, 15);
}

}  // namespace
}  // namespace melvore
