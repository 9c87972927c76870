/*
 * Holds the directory's chord types, each written for root A. chordMask rotates a type's mask onto
 * another root. chordTypeName cuts the "A" off a template and puts in front of it the root,
 * spelled as the type's three-entry preference array picks. Type and root values index the tables
 * directly, so they must lie in 0..36 and 0..11.
 */
#include "music/chord_types.h"

#include <string_view>

namespace melvore {

namespace {

// The root spelling preferences are for the roots C#/Db, F#/Gb and G#/Ab in that order.
constexpr std::array<ChordType, kChordTypeCount> kChordTypes = {{
    {"A  major", "A ", 145, {0, 1, 0}},
    {"A  minor", "Am ", 137, {2, 1, 2}},
    {"A  suspended", "Asus ", 161, {0, 1, 0}},
    {"A  augmented", "A+ ", 273, {0, 1, 0}},
    {"A  fifth", "A5 ", 129, {0, 1, 0}},
    {"A  major diminished fifth", "A-5 ", 81, {0, 1, 0}},
    {"A  major sixth", "A6 ", 657, {0, 1, 0}},
    {"A  major sixth augmented fifth", "A6+5 ", 785, {2, 2, 2}},
    {"A  major sixth add ninth", "A9/6 ", 661, {0, 1, 0}},
    {"A  minor sixth", "Am6 ", 649, {2, 2, 2}},
    {"A  minor sixth add ninth", "Am9/6 ", 653, {2, 2, 2}},
    {"A  sixth diminished fifth", "A6-5 ", 593, {2, 2, 2}},
    {"A  seventh", "A7 ", 1169, {0, 1, 0}},
    {"A  minor seventh", "Am7 ", 1161, {2, 2, 2}},
    {"A  minor sharp seventh", "Am#7 ", 2185, {2, 2, 0}},
    {"A  minor seventh diminished fifth", "Am7-5", 1097, {2, 2, 2}},
    {"A  seventh suspended", "A7sus", 1185, {0, 1, 0}},
    {"A  diminished", "Adim", 585, {2, 2, 2}},
    {"A  seventh augmented fifth", "A7+5", 1297, {0, 0, 0}},
    {"A  seventh diminished fifth", "A7-5", 1105, {2, 2, 0}},
    {"A  major seventh", "Amaj7", 2193, {0, 0, 0}},
    {"A  seventh minor ninth", "A7-9", 1171, {0, 2, 0}},
    {"A  seventh augmented ninth", "A7(#9)", 1177, {0, 2, 0}},
    {"A  seventh minor ninth augmented fifth", "A7-9/+5", 1299, {0, 2, 0}},
    {"A  ninth", "A9", 1173, {0, 1, 0}},
    {"A  minor ninth diminished fifth", "Am9-5", 1101, {2, 2, 2}},
    {"A  minor ninth", "Am9", 1165, {2, 2, 2}},
    {"A  ninth augmented fifth", "A9+5", 1301, {0, 1, 0}},
    {"A  9th diminished 5th", "A9-5", 1109, {0, 1, 0}},
    {"A  major ninth", "Amaj9", 2197, {0, 0, 0}},
    {"A  9th augmented 11th", "A9(#11)", 1237, {0, 0, 0}},
    {"A  minor ninth major seventh", "Am9(#7)", 2189, {2, 2, 2}},
    {"A  eleventh", "A11", 1189, {0, 2, 0}},
    {"A  minor eleventh", "Am11", 1193, {2, 2, 2}},
    {"A  thirteenth", "A13", 1685, {2, 2, 0}},
    {"A  13th minor ninth", "A13-9", 1683, {2, 2, 0}},
    {"A  thirteenth minor ninth diminished 5th", "A13-9/-5", 1619, {2, 2, 0}},
}};

// Note indices counted from A: 4 is C#/Db, 9 is F#/Gb and 11 is G#/Ab, the three roots whose
// spelling each type chooses.
constexpr int kRootCSharp = 4;
constexpr int kRootFSharp = 9;
constexpr int kRootGSharp = 11;

// A root's sharp and flat names. They are equal for the naturals and for Bb and Eb, which are
// always written as flats.
struct RootNames {
    const char* sharp;
    const char* flat;
};

// Two-character root names; a natural carries a trailing space.
constexpr std::array<RootNames, kNoteCount> kRootNames = {{
    {"A ", "A "},
    {"Bb", "Bb"},
    {"B ", "B "},
    {"C ", "C "},
    {"C#", "Db"},
    {"D ", "D "},
    {"Eb", "Eb"},
    {"E ", "E "},
    {"F ", "F "},
    {"F#", "Gb"},
    {"G ", "G "},
    {"G#", "Ab"},
}};

}  // namespace

const ChordType& chordTypeAt(int type) {
    return kChordTypes[type];
}

NoteMask chordTypeMask(int type) {
    return kChordTypes[type].intervalMask;
}

// Example: type 0 has mask 145 (A, C#, E); on root 3 (C) the rotation gives C, E, G.
NoteMask chordMask(int rootIndex, int type) {
    return transpose(chordTypeMask(type), rootIndex);
}

// Roots other than 4, 9 and 11 fall to the default, so the type's preferences never matter for
// them.
RootSpelling rootSpellingPreference(int type, int rootIndex) {
    const auto& preferences = kChordTypes[type].rootSpelling;
    switch (rootIndex) {
        case kRootCSharp:
            return static_cast<RootSpelling>(preferences[0]);
        case kRootFSharp:
            return static_cast<RootSpelling>(preferences[1]);
        case kRootGSharp:
            return static_cast<RootSpelling>(preferences[2]);
        default:
            return RootSpelling::Flat;  // single-named roots: both names are the same
    }
}

std::string chordTypeName(int type, int rootIndex, bool shortForm) {
    const ChordType& chordType = kChordTypes[type];
    // Cuts root A off a template: one character of the short form and two of the long one. So "Am
    // " gives "m ", and "A  minor" gives " minor", keeping the space that parts quality from root.
    const std::string quality = shortForm ? std::string(chordType.shortTemplate).substr(1)
                                          : std::string(chordType.longTemplate).substr(2);
    const RootNames& names = kRootNames[rootIndex];
    const RootSpelling spelling = rootSpellingPreference(type, rootIndex);
    // Example: type 0 on root 9 reads {0, 1, 0}[1] = Both, giving "F#/Gb " in short form and
    // "F#/Gb major" in long form.
    if (spelling == RootSpelling::Both) {
        return std::string(names.sharp) + "/" + names.flat + quality;
    }
    std::string_view root = spelling == RootSpelling::Sharp ? names.sharp : names.flat;
    // The long form keeps a natural's padding space, so type 1 on root A reads "A  minor" long but
    // "Am " short.
    if (shortForm && root[1] == ' ') {
        root = root.substr(0, 1);  // a natural root gives its letter only
    }
    return std::string(root) + quality;
}

}  // namespace melvore
