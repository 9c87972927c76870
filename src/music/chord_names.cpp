/*
 * Maps a set of sounding notes, given as a NoteMask, to chord names and to a flat spelling, using
 * two constant tables sorted by mask and searched by binary search. builtInChordName is the lookup
 * that the other functions build on. builtInChordRoots and firstChordReading parse root names from
 * the start of the readings it returns. chordNameOf turns to the user's chords only when the
 * built-in table has no row for the set. One string can hold several readings separated by ':',
 * and the first reading is the one used where a single name is wanted.
 */
#include "music/chord_names.h"

#include <algorithm>

#include "music/chord_types.h"
#include "music/spelled_notes.h"
#include "resources/strings.h"

namespace melvore {

namespace {

// One row of kChordNames. Rows must stay in ascending order of mask with no mask repeated, because
// findByMask searches with std::lower_bound and looks only at the first row not below the key.
struct NamedSet {
    NoteMask mask;
    // Points to a string literal, so the view that builtInChordName returns stays valid for the
    // whole run. Several readings are joined by ':' without spaces around it.
    const char* names;
};

// Every set of notes that a chord type makes on some root, with all its readings.
// The texts are kept exactly as they have always been shown, odd spacing included.
constexpr std::array<NamedSet, kBuiltInChordNameCount> kChordNames = {{
    {33, "D fifth"},
    {66, "Eb fifth"},
    {81, "A major dim fifth"},
    {129, "A fifth"},
    {132, "E fifth"},
    {133, "E major suspended"},
    {137, "A minor"},
    {145, "A major"},
    {161, "A major suspended"},
    {162, "Bb major dim fifth"},
    {165, "E seventh suspended"},
    {258, "Bb fifth"},
    {261, "F major dim fifth"},
    {264, "F fifth"},
    {265, "F major"},
    {266, "F major suspended"},
    {273, "A augmented:Db aug:F aug"},
    {274, "Bb minor"},
    {275, "Bbm sharp 7th:C# maj 6th aug 5th"},
    {277, "Db seventh aug fifth"},
    {283, "Bb minor 9th maj 7th"},
    {289, "D minor"},
    {290, "Bb major"},
    {291, "Bb major seventh"},
    {293, "Dm6:Bm 7th dim 5th:F maj 6th dim 5th"},
    {297, "D minor seventh:F maj sixth"},
    {299, "Bb major ninth"},
    {305, "D min sharp 7th:F maj 6th aug 5th"},
    {309, "Db 7th m9th aug 5th:Bm 9th dim 5th"},
    {322, "Bb major suspended"},
    {324, "B major dim fifth"},
    {325, "B 7th dim 5th:F 7th dim 5th"},
    {329, "F seventh"},
    {330, "F seventh suspended"},
    {337, "F seventh aug fifth"},
    {341, "B 9th dim 5th:Db 9th aug 5th"},
    {393, "F major seventh"},
    {421, "D minor 6th add 9th"},
    {425, "D minor ninth"},
    {433, "D minor 9th major 7th"},
    {516, "B fifth"},
    {522, "F#/Gb major dim fifth"},
    {528, "F#/Gb fifth"},
    {529, "F#/Gb minor"},
    {530, "F#/Gb major"},
    {532, "F#/Gb major suspended"},
    {545, "D major"},
    {546, "Bb augmented:D aug:F#/Gb aug"},
    {548, "B minor"},
    {549, "B minor seventh:D maj sixth"},
    {550, "B min sharp 7th:D maj 6th aug 5th"},
    {553, "D seventh"},
    {554, "D seventh aug fifth"},
    {561, "D major seventh"},
    {565, "B minor ninth"},
    {566, "B minor 9th major 7th"},
    {578, "Eb minor"},
    {580, "B major"},
    {581, "B seventh"},
    {582, "B major seventh"},
    {585, "A dim:C dim:Eb dim:F# dim"},
    {586, "Ebm6:Cm7th dim 5th:F# maj 6th dim 5th"},
    {589, "B seventh minor ninth"},
    {593, "F#m6:A maj 6th dim 5th:Ebm 7th dim 5th"},
    {594, "Eb minor seventh:F#/Gb maj sixth"},
    {597, "B ninth"},
    {598, "B major ninth"},
    {610, "Eb min sharp 7th:F# maj 6th aug 5th"},
    {613, "B seventh aug ninth"},
    {617, "D seventh minor ninth"},
    {618, "D 7th m 9th aug 5th:Cm 9th dim 5th"},
    {621, "D 13th minor 9th"},
    {644, "B major suspended"},
    {645, "B seventh suspended"},
    {648, "C major dim fifth"},
    {649, "Am6:F#m7th dim 5th:C maj 6th dim 5th"},
    {650, "C 7th dim 5th:F# 7th dim 5th"},
    {653, "A minor 6th add 9th"},
    {657, "F# minor seventh:A maj sixth"},
    {658, "F#/Gb seventh"},
    {659, "F# seventh aug ninth"},
    {660, "F#/Gb seventh suspended"},
    {661, "B 11th:F# m 11th:A maj 6th add 9th"},
    {667, "C 13th min 9th dim 5th"},
    {674, "Gb seventh aug fifth"},
    {677, "Bm 11th:D maj 6th add 9th:E 11th"},
    {681, "D ninth"},
    {682, "C 9th dim 5th:D 9th aug 5th"},
    {685, "D thirteenth"},
    {689, "D major ninth"},
    {785, "F# min sharp 7th:A maj 6th aug 5th"},
    {786, "Gb major seventh"},
    {809, "D seventh aug ninth"},
    {841, "F seventh minor ninth"},
    {842, "Eb minor 6th add 9th"},
    {849, "F 7th m 9th aug 5th:Ebm 9th dim 5th"},
    {850, "Eb minor ninth"},
    {853, "B ninth aug eleventh"},
    {866, "Eb minor 9th major 7th"},
    {869, "F 13th min 9th dim 5th"},
    {873, "F 13th minor 9th"},
    {1032, "C fifth"},
    {1044, "G major dim fifth"},
    {1056, "G fifth"},
    {1057, "D major suspended"},
    {1058, "G minor"},
    {1060, "G major"},
    {1064, "G major suspended"},
    {1065, "D seventh suspended"},
    {1089, "Eb major dim fifth"},
    {1090, "Eb major"},
    {1092, "B augmented:Ebaug:G aug"},
    {1093, "B seventh aug fifth"},
    {1096, "C minor"},
    {1097, "Cm6:Am7th dim 5th:Eb maj 6th dim 5th"},
    {1098, "C minor seventh:Eb maj sixth"},
    {1100, "C min sharp 7th:Eb maj 6th aug 5th"},
    {1101, "B 7th m 9th aug 5th:Am 9th dim 5th"},
    {1105, "A 7th dim 5th:Eb 7th dim 5th"},
    {1106, "Eb seventh"},
    {1108, "Eb seventh aug fifth"},
    {1109, "A 9th dim 5th:B 9th aug 5th"},
    {1122, "Eb major seventh"},
    {1129, "C minor 6th add 9th"},
    {1130, "C minor ninth"},
    {1132, "C minor 9th major 7th"},
    {1156, "E minor"},
    {1160, "C major"},
    {1161, "A minor seventh:C maj sixth"},
    {1162, "C seventh"},
    {1164, "C major seventh"},
    {1165, "A minor ninth"},
    {1169, "A seventh"},
    {1170, "Bb dim:C# dim:E dim:G dim"},
    {1171, "A seventh minor ninth"},
    {1172, "Em6:C#m7th dim 5th:G maj 6th dim 5th"},
    {1173, "A ninth"},
    {1177, "A seventh aug ninth"},
    {1178, "C seventh minor ninth"},
    {1179, "C 13th minor 9th"},
    {1185, "A seventh suspended"},
    {1186, "Gm6:Bb maj 6th dim 5th:Em 7th dim 5th"},
    {1187, "G minor 6th add 9th"},
    {1188, "E minor seventh:G maj sixth"},
    {1189, "A 11th:E min 11th:G maj 6th add 9th"},
    {1193, "Am 11th:C maj 6th add 9th:D 11th"},
    {1194, "C ninth"},
    {1195, "C thirteenth"},
    {1196, "C major ninth"},
    {1220, "E min sharp 7th:G maj 6th aug 5th"},
    {1226, "C seventh aug ninth"},
    {1234, "Eb seventh minor ninth"},
    {1236, "Eb 7th m 9th aug 5th:C#m 9th dim 5th"},
    {1237, "A ninth aug eleventh"},
    {1241, "Eb 13th min 9th dim 5th"},
    {1242, "Eb 13th minor 9th"},
    {1288, "C major suspended"},
    {1290, "C seventh suspended"},
    {1296, "Db major dim fifth"},
    {1297, "A seventh aug fifth"},
    {1298, "Bbm6:Gm7th dim 5th:Db maj 6th dim 5th"},
    {1299, "A 7th m 9th aug 5th:Gm 9th dim 5th"},
    {1300, "C# 7th dim 5th:G 7th dim 5th"},
    {1301, "G 9th dim 5th:A 9th aug 5th"},
    {1306, "Bb minor 6th add 9th"},
    {1314, "G minor seventh:Bb maj sixth"},
    {1315, "G minor ninth"},
    {1316, "G seventh"},
    {1317, "G ninth"},
    {1318, "G seventh aug ninth"},
    {1320, "G seventh suspended"},
    {1321, "Dm 11th:F maj 6th add 9th:G 11th"},
    {1322, "C 11th:G m 11th:Bb maj 6th add 9th"},
    {1333, "G ninth aug eleventh"},
    {1334, "C# 13th min 9th dim 5th"},
    {1348, "G seventh aug fifth"},
    {1349, "F 9th dim 5th:G 9th aug 5th"},
    {1353, "F ninth"},
    {1354, "Cm 11th:Eb maj 6th add 9th:F 11th"},
    {1357, "F ninth aug eleventh"},
    {1361, "Eb 9th dim 5th:F 9th aug 5th"},
    {1362, "Eb ninth"},
    {1363, "Eb ninth aug eleventh"},
    {1364, "Db 9th dim 5th:Eb 9th aug 5th"},
    {1370, "Eb thirteenth"},
    {1378, "Eb major ninth"},
    {1385, "F thirteenth"},
    {1417, "F major ninth"},
    {1445, "G thirteenth"},
    {1570, "G min sharp 7th:Bb maj 6th aug 5th"},
    {1571, "G minor 9th major 7th"},
    {1572, "G major seventh"},
    {1573, "G major ninth"},
    {1618, "Eb seventh aug ninth"},
    {1619, "A 13th min 9th dim 5th"},
    {1682, "F# seventh minor ninth"},
    {1683, "A 13th minor 9th "},
    {1684, "E minor 6th add 9th"},
    {1685, "A thirteenth"},
    {1698, "F# 7th m 9th aug 5th:Em 9th dim 5th"},
    {1700, "E minor ninth"},
    {1706, "C ninth aug eleventh"},
    {1732, "E minor 9th major 7th"},
    {1738, "F# 13th min 9th dim 5th"},
    {1746, "F# 13th minor 9th"},
    {2064, "Db fifth"},
    {2088, "Ab major dim fifth"},
    {2112, "Ab fifth"},
    {2114, "Eb major suspended"},
    {2116, "G# minor"},
    {2120, "Ab major"},
    {2128, "Ab major suspended"},
    {2130, "Eb seventh suspended"},
    {2178, "E major dim fifth"},
    {2180, "E major"},
    {2184, "C augmented:E aug:Ab aug"},
    {2185, "A min sharp 7th:C maj 6th aug 5th"},
    {2186, "C seventh aug fifth"},
    {2189, "A minor 9th major 7th"},
    {2192, "C# minor"},
    {2193, "A major seventh"},
    {2194, "C#m6:Bbm7th dim 5th:E maj 6th dim 5th"},
    {2196, "C# minor seventh:E maj sixth"},
    {2197, "A major ninth"},
    {2200, "C# min sharp 7th:E maj 6th aug 5th"},
    {2202, "C 7th m 9th aug 5th:Bbm 9th dim 5th"},
    {2210, "Bb 7th dim 5th:E 7th dim 5th"},
    {2212, "E seventh"},
    {2216, "E seventh aug fifth"},
    {2218, "Bb 9th dim 5th:C 9th aug 5th"},
    {2244, "E major seventh"},
    {2258, "C# minor 6th add 9th"},
    {2260, "C# minor ninth"},
    {2264, "C# minor 9th major 7th"},
    {2312, "F minor"},
    {2320, "Db major"},
    {2322, "Bb minor seventh:Db maj sixth"},
    {2324, "Db seventh"},
    {2328, "Db major seventh"},
    {2330, "Bb minor ninth"},
    {2338, "Bb seventh"},
    {2340, "B dim:D dim:F dim:G# dim"},
    {2342, "Bb seventh minor 9th"},
    {2344, "Fm6:Dm7th dim 5th:G# maj 6th dim 5th"},
    {2346, "Bb ninth"},
    {2354, "Bb seventh aug ninth"},
    {2356, "Db seventh minor ninth"},
    {2358, "C# 13th minor 9th"},
    {2370, "Bb seventh suspended"},
    {2372, "G#m6:Fm7th dim 5th:B maj 6th dim 5th"},
    {2374, "G# minor 6th add 9th"},
    {2376, "F minor seventh:Ab maj sixth"},
    {2377, "F seventh aug ninth"},
    {2378, "Bb 11th:F m 11th:Ab maj 6th add 9th"},
    {2381, "B 13th min 9th dim 5th"},
    {2386, "Bbm 11th:Db maj 6th add 9th:Eb 11th"},
    {2388, "Db ninth"},
    {2390, "C# thirteenth"},
    {2392, "Db major ninth"},
    {2440, "F min sharp 7th:G# maj 6th aug 5th"},
    {2452, "Db seventh aug ninth"},
    {2468, "E seventh minor ninth"},
    {2472, "E 7th m 9th aug 5th:Dm 9th dim 5th"},
    {2474, "Bb ninth aug 11th"},
    {2482, "E 13th min 9th dim 5th"},
    {2484, "E 13th minor 9th"},
    {2576, "Db major suspended"},
    {2580, "Db seventh suspended"},
    {2592, "D major dim fifth"},
    {2594, "Bb seventh aug 5th"},
    {2596, "Bm6:G#m7th dim 5th:D maj 6th dim 5th"},
    {2598, "Bb 7th m 9th aug 5th:G#m 9th dim 5th"},
    {2600, "D 7th dim 5th:Ab 7th dim 5th"},
    {2602, "Ab 9th dim 5th:Bb 9th aug 5th"},
    {2612, "B minor 6th add 9th"},
    {2628, "G# minor seventh:B maj sixth"},
    {2630, "G# minor ninth"},
    {2632, "Ab seventh"},
    {2633, "Ab seventh minor ninth"},
    {2634, "Ab ninth"},
    {2636, "Ab seventh aug ninth"},
    {2637, "B 13th minor 9th"},
    {2640, "Ab seventh suspended"},
    {2641, "F# minor 6th add 9th"},
    {2642, "Ebm 11th:F#/Gb maj 6th add 9th:Ab 11th"},
    {2644, "Db 11th:G# m 11th:B maj 6th add 9th"},
    {2645, "B thirteenth"},
    {2666, "Ab ninth aug eleventh"},
    {2668, "D 13th min 9th dim 5th"},
    {2696, "Ab seventh aug fifth"},
    {2697, "Ab 7th m 9th aug 5th:F#m 9th dim 5th"},
    {2698, "F#/Gb 9th dim 5th:Ab 9th aug 5th"},
    {2705, "F# minor ninth"},
    {2706, "F#/Gb ninth"},
    {2708, "C#m 11th:E maj 6th add 9th:F# 11th"},
    {2714, "Gb ninth aug eleventh"},
    {2722, "E 9th dim 5th:F#/Gb 9th aug 5th"},
    {2724, "E ninth"},
    {2726, "E ninth aug eleventh"},
    {2728, "D 9th dim 5th:E 9th aug 5th"},
    {2729, "D ninth aug eleventh"},
    {2740, "E thirteenth"},
    {2756, "E major ninth"},
    {2770, "F# thirteenth"},
    {2833, "F# minor 9th major 7th"},
    {2834, "Gb major ninth"},
    {2857, "Ab 13th min 9th dim 5th"},
    {2889, "Ab 13th minor 9th"},
    {2890, "Ab thirteenth"},
    {3140, "Ab min sharp 7th:B maj 6th aug 5th"},
    {3142, "G# minor 9th major 7th"},
    {3144, "Ab major seventh"},
    {3146, "Ab major ninth"},
    {3236, "E seventh aug ninth"},
    {3238, "Bb 13th min 9th dim 5th"},
    {3364, "G seventh minor ninth"},
    {3366, "Bb 13th minor 9th"},
    {3368, "F minor 6th add 9th"},
    {3370, "Bb thirteenth"},
    {3396, "G 7th m 9th aug 5th:Fm 9th dim 5th"},
    {3400, "F minor ninth"},
    {3412, "Db ninth aug eleventh"},
    {3464, "F minor 9th major 7th"},
    {3476, "G 13th min 9th dim 5th"},
    {3492, "G 13th minor 9th"},
}};

// One row of kSpellings. The same ordering rule holds: ascending masks, none repeated, or the
// binary search in spellingOf misses rows.
struct Spelling {
    NoteMask mask;
    // Returned as is by spellingOf. A mask with no row gets 0 instead, which stands for the
    // all-sharps spelling.
    FlatFlags flatFlags;
};

// The flats with which the directory's chords spell their notes; any other set is all sharps.
constexpr std::array<Spelling, 124> kSpellings = {{
    {66, 18},   {81, 16},   {162, 2},   {258, 2},   {266, 2},   {274, 10},  {277, 8},   {283, 10},
    {290, 2},   {291, 2},   {299, 2},   {322, 18},  {329, 16},  {330, 18},  {337, 16},  {578, 82},
    {617, 16},  {621, 16},  {648, 64},  {667, 74},  {674, 66},  {786, 74},  {841, 80},  {842, 82},
    {850, 90},  {853, 3},   {866, 82},  {869, 80},  {873, 80},  {1044, 8},  {1058, 2},  {1089, 16},
    {1090, 18}, {1093, 3},  {1096, 16}, {1106, 26}, {1108, 24}, {1122, 18}, {1129, 16}, {1130, 18},
    {1132, 16}, {1162, 2},  {1171, 2},  {1178, 10}, {1179, 10}, {1187, 2},  {1194, 2},  {1195, 2},
    {1226, 2},  {1234, 26}, {1241, 26}, {1242, 26}, {1290, 2},  {1296, 8},  {1306, 10}, {1315, 2},
    {1353, 16}, {1357, 16}, {1362, 26}, {1363, 26}, {1370, 26}, {1378, 18}, {1385, 16}, {1571, 2},
    {1618, 26}, {1619, 18}, {1683, 2},  {1706, 2},  {2064, 9},  {2088, 1},  {2112, 17}, {2114, 19},
    {2120, 17}, {2128, 25}, {2130, 90}, {2178, 2},  {2186, 2},  {2312, 1},  {2320, 9},  {2324, 9},
    {2328, 9},  {2330, 11}, {2338, 3},  {2342, 3},  {2346, 3},  {2354, 3},  {2356, 9},  {2370, 19},
    {2377, 16}, {2381, 3},  {2388, 25}, {2392, 25}, {2452, 9},  {2474, 3},  {2482, 2},  {2576, 73},
    {2580, 73}, {2592, 1},  {2594, 3},  {2632, 81}, {2633, 81}, {2634, 83}, {2636, 81}, {2640, 89},
    {2666, 83}, {2668, 17}, {2696, 65}, {2714, 75}, {2834, 75}, {2857, 65}, {2889, 81}, {2890, 83},
    {3144, 17}, {3146, 19}, {3238, 3},  {3364, 1},  {3366, 3},  {3370, 3},  {3396, 1},  {3400, 17},
    {3412, 25}, {3464, 1},  {3476, 9},  {3492, 1},
}};

// Binary search shared by both tables. It returns an iterator to the row whose mask equals the
// key, or the table's end. For kSpellings, mask 1090 lands on {1090, 18}. Mask 1091 makes
// lower_bound stop at {1093, 3}; the masks differ, so the result is end.
template <typename Table>
auto findByMask(const Table& table, NoteMask mask) {
    const auto found =
        std::lower_bound(table.begin(), table.end(), mask,
                         [](const auto& entry, NoteMask key) { return entry.mask < key; });
    // lower_bound only finds where the key would go, so the exact mask is checked before the row
    // is returned.
    return found != table.end() && found->mask == mask ? found : table.end();
}

// The most user chord names chordNameOf joins for one set; any further matches are left out.
constexpr int kMaxUserNames = 3;

}  // namespace

// Returns every reading of the set in one string, unsplit. For example, 145 gives "A major", 273
// gives "A augmented:Db aug:F aug", and 146, which has no row, gives nothing.
std::optional<std::string_view> builtInChordName(NoteMask mask) {
    const auto found = findByMask(kChordNames, mask);
    if (found == kChordNames.end()) {
        return std::nullopt;
    }
    return found->names;
}

// ORs together the root note of every reading. It is 0 when the set has no built-in name, or when
// no reading starts with a note name that leadingSpelledNote recognises.
NoteMask builtInChordRoots(NoteMask mask) {
    const auto names = builtInChordName(mask);
    if (!names) {
        return 0;
    }
    // Every reading begins with its root's name.
    NoteMask roots = 0;
    // Offset at which the current reading starts.
    std::size_t at = 0;
    while (at < names->size()) {
        std::size_t length = 0;
        // The rest of the string from this reading onward is passed in, so only its leading note
        // counts. A reading that does not start with a recognised note adds no bit, and the length
        // it reports is not used here.
        if (const SpelledNote* root = leadingSpelledNote(names->substr(at), length)) {
            roots |= root->noteBit;
        }
        // Moves on to just past the next colon, or ends the loop when no colon is left. For "A
        // augmented:Db aug:F aug" the offsets are 0, 12 and 19, and then the string's size.
        const std::size_t colon = names->find(':', at);
        at = colon == std::string_view::npos ? names->size() : colon + 1;
    }
    return roots;
}

// Gives the root and chord type of the first reading, found by rebuilding the mask from chordMask.
// The result is nothing when the first reading's root is not recognised, or when no type on that
// root gives exactly the same set.
std::optional<ChordReading> firstChordReading(NoteMask mask) {
    const auto names = builtInChordName(mask);
    if (!names) {
        return std::nullopt;
    }
    std::size_t length = 0;
    // Parsing from the start of the whole string reads the first reading's root only.
    const SpelledNote* spelled = leadingSpelledNote(*names, length);
    if (spelled == nullptr) {
        return std::nullopt;
    }
    const int root = noteIndexOf(spelled->noteBit);
    // Types are tried in index order, so when two types give the same set on this root, the lower
    // index wins.
    for (int type = 0; type < kChordTypeCount; ++type) {
        if (chordMask(root, type) == mask) {
            return ChordReading{root, type};
        }
    }
    // The root names a set that none of the chord types on that root reproduces.
    return std::nullopt;
}

// Writes the names into the caller's string and returns whether any were found. The string is
// cleared first, so no text from an earlier call is left in it.
bool chordNameOf(NoteMask mask, std::span<const UserChord> userChords, std::string& names) {
    names.clear();
    if (const auto builtIn = builtInChordName(mask)) {
        // Built-in readings win: user chords with the same notes are not examined, so a user's
        // name never shows for a set the table knows.
        names = *builtIn;
        return true;
    }
    // User chords are taken in the span's order and joined by ':'. Equal names from different
    // entries are not merged.
    int matches = 0;
    for (const UserChord& entry : userChords) {
        if (entry.noteMask() != mask) {
            continue;
        }
        if (matches > 0) {
            names += ':';
        }
        names += entry.name;
        // Stops at three: if four user chords named a, b, c and d match, names is "a:b:c" and d is
        // not read.
        if (++matches == kMaxUserNames) {
            break;
        }
    }
    // On no match the string holds the not-found text, so a caller can show it whatever the
    // result, and false tells the two cases apart.
    if (matches == 0) {
        names = kTextNoChordIdFound;
        return false;
    }
    return true;
}

// spellingOf(1090) is 18. spellingOf(1092) is 0, because 1092 has no row even though it has a
// built-in chord name.
FlatFlags spellingOf(NoteMask mask) {
    const auto found = findByMask(kSpellings, mask);
    return found == kSpellings.end() ? 0 : found->flatFlags;
}

}  // namespace melvore
