/*
 * Tests findPlayerShapes, which lists guitar voicings of a note set whose lowest note is one of
 * the given bass notes, ordered by fret window and capped at kMaxVoicings. Shapes are written as
 * chord books write them and parsed into per-string frets, with index 0 as the 1st string.
 * Alongside the book shapes and finger counts, an Oracle enumerates every combination of chord
 * notes and mutes on frets 0 to 15. It applies the rules one shape at a time and sorts the
 * survivors the same way, and its list must equal the search's output for many chords, tunings and
 * both spans.
 */
#include "music/player_shape_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "music/chord_names.h"
#include "music/chord_types.h"

namespace melvore {
namespace {

using Frets = std::array<std::uint8_t, kStringCount>;
// kNotPlayed marks a muted string in a fret array.
constexpr std::uint8_t X = kNotPlayed;

// A shape as chord books write it, from the 6th string to the 1st: "x32010", or with spaces
// where a fret has two digits: "x 12 14 14 13 12".
Frets parseShape(const std::string& text) {
    std::vector<std::string> words;
    // Without spaces each character is one fret, which limits that form to single-digit frets.
    if (text.find(' ') == std::string::npos) {
        for (const char c : text) {
            words.emplace_back(1, c);
        }
    } else {
        std::istringstream in(text);
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
    }
    Frets frets{};
    for (int string = 0; string < kStringCount; ++string) {
        // The text runs from the 6th string down while index 0 is the 1st string, so words are
        // read in reverse; at() throws if fewer than six frets were written.
        const std::string& word = words.at(static_cast<std::size_t>(kStringCount - 1 - string));
        frets[string] = word == "x" ? X : static_cast<std::uint8_t>(std::stoi(word));
    }
    return frets;
}

// Reverses parseShape for failure messages, always separating frets with spaces.
std::string shapeText(const Frets& frets) {
    std::string text;
    for (int string = kStringCount - 1; string >= 0; --string) {
        text += frets[string] == X ? "x" : std::to_string(frets[string]);
        text += string == 0 ? "" : " ";
    }
    return text;
}

// Offers every root of the set's readings as a bass, and copies out only the count rows the fixed
// list filled.
std::vector<Voicing> find(NoteMask mask, Span span, const Tuning& tuning = kStandardTuning) {
    VoicingList list;
    findPlayerShapes(mask, builtInChordRoots(mask), tuning, span, list);
    return {list.rows.begin(), list.rows.begin() + list.count};
}

NoteMask chordOf(char letter, int type) {
    // Gives the semitones from A to each natural letter from A to G, in the same note index order
    // chordMask uses.
    constexpr std::array<int, 7> kLetterIndex = {0, 2, 3, 5, 7, 8, 10};
    return chordMask(kLetterIndex[static_cast<std::size_t>(letter - 'A')], type);
}

TEST(FindPlayerShapes, TheFirstShapesOfEveryChordBookComeFirst) {
    struct First {
        char root;
        int type;
        const char* shape;
    };
    for (const First& first :
         {First{'C', 0, "x32010"}, First{'D', 0, "xx0232"}, First{'A', 1, "x02210"}}) {
        for (const Span span : {Span::Reduced, Span::Regular}) {
            // Both spans must put the book's open shape first, in window 0.
            const std::vector<Voicing> shapes = find(chordOf(first.root, first.type), span);
            ASSERT_FALSE(shapes.empty());
            EXPECT_EQ(shapes[0], (Voicing{parseShape(first.shape), 0}))
                << first.shape << " got " << shapeText(shapes[0].frets);
        }
    }
}

// Shapes from chord books (each as the book writes it) that keep the rules: all the chord's notes,
// the root in the bass, at most four fingers with a barre on the lowest fret, at most one muted
// string inside.
TEST(FindPlayerShapes, FindsTheShapesOfChordBooks) {
    struct BookShape {
        char root;
        char accidental;  // '#', 'b' or ' '
        int type;
        const char* shape;
    };
    const BookShape book[] = {
        // major
        {'C', ' ', 0, "x32010"},
        {'D', ' ', 0, "xx0232"},
        {'A', ' ', 0, "x02220"},
        {'G', ' ', 0, "320003"},
        {'G', ' ', 0, "320033"},
        {'E', ' ', 0, "022100"},
        {'F', ' ', 0, "133211"},
        {'F', ' ', 0, "xx3211"},
        {'B', ' ', 0, "x24442"},
        {'C', ' ', 0, "x35553"},
        {'A', ' ', 0, "x07655"},
        {'D', ' ', 0, "xx0775"},
        // minor
        {'A', ' ', 1, "x02210"},
        {'E', ' ', 1, "022000"},
        {'D', ' ', 1, "xx0231"},
        {'B', ' ', 1, "x24432"},
        {'F', ' ', 1, "133111"},
        {'C', ' ', 1, "x35543"},
        {'G', ' ', 1, "355333"},
        {'F', '#', 1, "244222"},
        // suspended fourth
        {'A', ' ', 2, "x02230"},
        {'D', ' ', 2, "xx0233"},
        {'E', ' ', 2, "022200"},
        {'C', ' ', 2, "x33011"},
        // augmented
        {'C', ' ', 3, "x32110"},
        {'E', ' ', 3, "032110"},
        // fifth
        {'E', ' ', 4, "022xxx"},
        {'A', ' ', 4, "x022xx"},
        {'G', ' ', 4, "355xxx"},
        {'D', ' ', 4, "xx023x"},
        // sixth
        {'C', ' ', 6, "8x798x"},
        {'A', ' ', 6, "x02222"},
        {'D', ' ', 6, "xx0202"},
        {'G', ' ', 6, "320000"},
        {'E', ' ', 6, "022120"},
        // sixth add ninth
        {'C', ' ', 8, "x32233"},
        {'D', ' ', 8, "x54455"},
        // minor sixth
        {'A', ' ', 9, "x02212"},
        {'D', ' ', 9, "xx0201"},
        {'E', ' ', 9, "022020"},
        // seventh
        {'C', ' ', 12, "x35353"},
        {'A', ' ', 12, "x02020"},
        {'D', ' ', 12, "xx0212"},
        {'E', ' ', 12, "020100"},
        {'G', ' ', 12, "320001"},
        {'B', ' ', 12, "x21202"},
        {'E', ' ', 12, "022130"},
        // minor seventh
        {'A', ' ', 13, "x02010"},
        {'E', ' ', 13, "022030"},
        {'E', ' ', 13, "020000"},
        {'D', ' ', 13, "xx0211"},
        {'B', ' ', 13, "x20202"},
        {'F', '#', 13, "242222"},
        {'C', ' ', 13, "x35343"},
        // minor major seventh
        {'A', ' ', 14, "x02110"},
        {'E', ' ', 14, "021000"},
        {'D', ' ', 14, "xx0221"},
        // minor seventh flat fifth
        {'B', ' ', 15, "x2323x"},
        {'A', ' ', 15, "x01013"},
        // seventh suspended fourth
        {'A', ' ', 16, "x02030"},
        {'D', ' ', 16, "xx0213"},
        {'E', ' ', 16, "020200"},
        {'G', ' ', 16, "330011"},
        // diminished seventh
        {'C', ' ', 17, "x3424x"},
        {'A', ' ', 17, "x01212"},
        {'B', ' ', 17, "x2313x"},
        // seventh sharp fifth
        {'E', ' ', 18, "0x0110"},
        {'A', ' ', 18, "x03021"},
        // seventh flat fifth
        {'C', ' ', 19, "x3435x"},
        // major seventh
        {'C', ' ', 20, "x32000"},
        {'A', ' ', 20, "x02120"},
        {'D', ' ', 20, "xx0222"},
        {'F', ' ', 20, "xx3210"},
        {'G', ' ', 20, "320002"},
        {'E', ' ', 20, "021100"},
        // seventh flat ninth
        {'E', ' ', 21, "020131"},
        // seventh sharp ninth
        {'E', ' ', 22, "020133"},
        // ninth
        {'E', ' ', 24, "020102"},
        {'A', ' ', 24, "x02423"},
        {'G', ' ', 24, "3x0201"},
        // minor ninth
        {'E', ' ', 26, "022032"},
        // major ninth
        {'C', ' ', 29, "x30000"},
        {'G', ' ', 29, "3x0202"},
        {'E', ' ', 29, "021102"},
        // eleventh
        {'C', ' ', 32, "x33333"},
        {'G', ' ', 32, "3x0211"},
        // minor eleventh
        {'A', ' ', 33, "x00010"},
        {'E', ' ', 33, "000000"},
        // thirteenth
        {'E', ' ', 34, "020122"},
    };
    for (const BookShape& entry : book) {
        NoteMask mask = chordOf(entry.root, entry.type);
        // A sharp or flat root is made by rotating the natural letter's set one semitone.
        mask = entry.accidental == '#'   ? transpose(mask, 1)
               : entry.accidental == 'b' ? transpose(mask, -1)
                                         : mask;
        const Frets frets = parseShape(entry.shape);
        // The regular span's list may be full before a shape up the neck; the reduced one's
        // cannot hold a shape four frets wide.
        bool found = false;
        for (const Span span : {Span::Reduced, Span::Regular}) {
            const std::vector<Voicing> shapes = find(mask, span);
            found = found || std::any_of(shapes.begin(), shapes.end(), [&](const Voicing& shape) {
                        return shape.frets == frets;
                    });
        }
        EXPECT_TRUE(found) << entry.root << entry.accidental << " type " << entry.type << ": "
                           << entry.shape;
    }
}

TEST(FingersOf, BarresOnlyTheLowestFretAndNeverOverAnOpenString) {
    struct Case {
        const char* shape;
        int fingers;
    };
    // x02220 is one barre over three strings, while in x02020 the open string between the two 2nd
    // frets stops a barre, so it needs two fingers.
    for (const Case& c :
         {Case{"x32010", 3}, Case{"133211", 4}, Case{"x24442", 4}, Case{"x02220", 1},
          Case{"x02020", 2}, Case{"x01013", 3}, Case{"000000", 0}, Case{"xxxxxx", 0},
          Case{"355433", 4}, Case{"x3424x", 4}}) {
        EXPECT_EQ(fingersOf(Voicing{parseShape(c.shape), 0}), c.fingers) << c.shape;
    }
}

TEST(FindPlayerShapes, FindsNothingForNoNotesAndForChordsNoHandHolds) {
    EXPECT_TRUE(find(0, Span::Regular).empty());
    // Twelve notes cannot sound on six strings.
    EXPECT_TRUE(find(4095, Span::Regular).empty());
}

TEST(FindPlayerShapes, KeepsTheBassOfEveryReadingOfTheChord) {
    // A C E G reads as A minor seventh and as C major sixth: both basses are offered.
    const std::vector<Voicing> shapes = find(chordOf('A', 13), Span::Reduced);
    // The list must not be full, so a missing shape was ruled out by the bass rule rather than cut
    // off by the cap.
    ASSERT_LT(shapes.size(), std::size_t{kMaxVoicings});
    const auto has = [&](const char* text) {
        const Frets frets = parseShape(text);
        return std::any_of(shapes.begin(), shapes.end(),
                           [&](const Voicing& shape) { return shape.frets == frets; });
    };
    EXPECT_TRUE(has("x02010"));
    EXPECT_TRUE(has("8x798x"));
    // E in the bass is neither reading's root.
    EXPECT_FALSE(has("002010"));
}

// The rules checked one shape at a time, over every shape of chord notes and muted strings
// on frets 0..15: what the pruned search must list, window by window, in its order.
struct Oracle {
    // chord is the exact set every shape must sound; bassNotes limits the lowest note, and 0
    // allows any.
    NoteMask chord;
    NoteMask bassNotes;
    Tuning tuning;
    Span span;
    // Built from tuning, so tuning must be declared above grid to be set first.
    FretNoteGrid grid{tuning.notes};

    struct Row {
        Voicing shape;
        int sounding;
        int fingers;
        int innerMutes;
    };

    // Each fretted string takes a finger, except that strings on the lowest fretted fret share one
    // barre when no open string lies between the outermost of them. In 133211, six strings are
    // fretted and three sit on fret 1 from the 1st to the 6th string, which saves two fingers for
    // a total of four.
    static int fingers(const Frets& f) {
        std::vector<int> fretted;
        for (int s = 0; s < kStringCount; ++s) {
            if (f[s] != 0 && f[s] != X) {
                fretted.push_back(s);
            }
        }
        if (fretted.empty()) {
            return 0;
        }
        int low = X;
        for (int s : fretted) {
            low = std::min<int>(low, f[s]);
        }
        std::vector<int> atLow;
        for (int s : fretted) {
            if (f[s] == low) {
                atLow.push_back(s);
            }
        }
        bool openUnder = false;
        for (int s = atLow.front(); s <= atLow.back(); ++s) {
            openUnder = openUnder || f[s] == 0;
        }
        const int saved = openUnder ? 0 : static_cast<int>(atLow.size()) - 1;
        return static_cast<int>(fretted.size()) - saved;
    }

    // The first window that holds the shape, or -1.
    int windowOf(const Frets& f) const {
        // Open strings are skipped above start 0, so they fit any window. A window counts only
        // when some fret lies on its start, and the first such start from 0 to 11 wins.
        for (int start = 0; start < 12; ++start) {
            const FretWindow window = fretWindow(start, span);
            bool fits = true;
            bool usesStart = false;
            for (std::uint8_t fret : f) {
                if (fret == X || (fret == 0 && start > 0)) {
                    continue;
                }
                fits = fits && fret >= window.first && fret <= window.last;
                usesStart = usesStart || fret == start;
            }
            if (fits && usesStart) {
                return start;
            }
        }
        return -1;
    }

    std::optional<Row> check(const Frets& f) const {
        NoteMask played = 0;
        int sounding = 0;
        int lowestPitch = 1000;
        NoteBit lowestNote = 0;
        for (int s = 0; s < kStringCount; ++s) {
            if (f[s] == X) {
                continue;
            }
            // noteAt gives the note bit a string sounds at a fret, so played collects the set the
            // whole shape makes.
            played |= grid.noteAt(s, f[s]);
            ++sounding;
            // Strict less-than keeps the lower-index string when two strings sound the same pitch.
            if (tuning.pitches[s] + f[s] < lowestPitch) {
                lowestPitch = tuning.pitches[s] + f[s];
                lowestNote = grid.noteAt(s, f[s]);
            }
        }
        int highest = -1;
        int lowest = kStringCount;
        for (int s = 0; s < kStringCount; ++s) {
            if (f[s] != X) {
                highest = std::max(highest, s);
                lowest = std::min(lowest, s);
            }
        }
        int innerMutes = 0;
        // Counts muted strings strictly between the outermost sounding strings; an all-muted shape
        // leaves highest at -1 and counts none.
        for (int s = lowest; s < highest; ++s) {
            innerMutes += f[s] == X ? 1 : 0;
        }
        // The rules are: exactly the chord's notes, at least three strings, at most one inner
        // mute, at most four fingers and, when bass notes are given, a lowest note among them.
        if (played != chord || sounding < 3 || innerMutes > 1 || fingers(f) > 4 ||
            (bassNotes != 0 && (lowestNote & bassNotes) == 0)) {
            return std::nullopt;
        }
        const int window = windowOf(f);
        if (window < 0) {
            return std::nullopt;
        }
        // The window becomes part of the Voicing and is the first sort key.
        return Row{{f, static_cast<std::uint8_t>(window)}, sounding, fingers(f), innerMutes};
    }

    std::vector<Voicing> list() const {
        std::array<std::vector<std::uint8_t>, kStringCount> options;
        for (int s = 0; s < kStringCount; ++s) {
            // A fret whose note is outside the chord could never pass check, so each string tries
            // only chord-note frets and the mute.
            for (int fret = 0; fret <= 15; ++fret) {
                if ((grid.noteAt(s, fret) & chord) != 0) {
                    options[s].push_back(static_cast<std::uint8_t>(fret));
                }
            }
            options[s].push_back(X);
        }
        std::vector<Row> rows;
        Frets f{};
        // A lambda cannot name itself, so it takes itself as self to recurse, one string per
        // level.
        const auto walk = [&](auto&& self, int s) -> void {
            if (s == kStringCount) {
                if (const auto row = check(f)) {
                    rows.push_back(*row);
                }
                return;
            }
            for (std::uint8_t fret : options[s]) {
                f[s] = fret;
                self(self, s + 1);
            }
        };
        walk(walk, 0);
        // Orders by window, then by more sounding strings, fewer fingers and fewer inner mutes,
        // then by the fret arrays, which is the order findPlayerShapes must give.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return std::tuple(a.shape.window, -a.sounding, a.fingers, a.innerMutes, a.shape.frets) <
                   std::tuple(b.shape.window, -b.sounding, b.fingers, b.innerMutes, b.shape.frets);
        });
        std::vector<Voicing> shapes;
        for (const Row& row : rows) {
            // Keeps the first kMaxVoicings rows, so a full list holds the lowest windows.
            if (shapes.size() < std::size_t{kMaxVoicings}) {
                shapes.push_back(row.shape);
            }
        }
        return shapes;
    }
};

TEST(FindPlayerShapes, AgreesWithCheckingEveryShape) {
    // The two arrays give each string's note bit and pitch, index 0 being the 1st string.
    const Tuning dropD = {{32, 4, 1024, 32, 1, 32}, {64, 59, 55, 50, 45, 38}};
    struct Sample {
        Tuning tuning;
        int typeStep;
        int root;
    };
    // Every chord type in the standard tuning; every third on another root and tuning.
    for (const Sample& sample : {Sample{kStandardTuning, 1, 3}, Sample{kStandardTuning, 3, 6},
                                 Sample{dropD, 3, 5}, Sample{kNamedTunings[3].tuning, 3, 10}}) {
        for (int type = 0; type < kChordTypeCount; type += sample.typeStep) {
            const NoteMask chord = chordMask(sample.root, type);
            for (const Span span : {Span::Reduced, Span::Regular}) {
                // Both sides get every root of the chord's readings as bass notes.
                const Oracle oracle{chord, builtInChordRoots(chord), sample.tuning, span};
                VoicingList list;
                findPlayerShapes(chord, oracle.bassNotes, sample.tuning, span, list);
                const std::vector<Voicing> found(list.rows.begin(), list.rows.begin() + list.count);
                ASSERT_EQ(found, oracle.list()) << "type " << type << " root " << sample.root;
            }
        }
    }
}

TEST(FindPlayerShapes, StopsAtOneHundredAndFiftyKeepingTheLowestWindows) {
    // A fifth with any bass has more shapes than a chord page holds.
    const Oracle oracle{chordMask(0, 4), 0, kStandardTuning, Span::Regular};
    VoicingList list;
    findPlayerShapes(oracle.chord, 0, kStandardTuning, Span::Regular, list);
    ASSERT_EQ(list.count, kMaxVoicings);
    // Comparing all rows matches the filled part only because count reached kMaxVoicings.
    EXPECT_EQ(std::vector<Voicing>(list.rows.begin(), list.rows.end()), oracle.list());
}

}  // namespace
}  // namespace melvore
