/*
 * Turns note bits and masks into indices, rotations, colours, display names and one-character save
 * codes, and back. Names start from a NoteNameTable of sharp names. noteName and noteCode swap in
 * a black key's flat spelling when its FlatFlags bit is set, and flatFlagsFromCodes reads those
 * bits back from saved codes.
 */
#include "music/notes.h"

#include <bit>

namespace melvore {

namespace {

constexpr std::array<const char*, kNoteCount> kEnglishNames = {"A",  "A#", "B", "C",  "C#", "D",
                                                               "D#", "E",  "F", "F#", "G",  "G#"};
constexpr std::array<const char*, kNoteCount> kGermanNames = {
    "A", "Ais", "H", "C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis"};

// Red goes in the low byte, giving the 0x00BBGGRR layout of Colour.
constexpr Colour rgb(unsigned red, unsigned green, unsigned blue) {
    return red | (green << 8) | (blue << 16);
}

constexpr std::array<Colour, kNoteCount> kNoteColours = {
    rgb(0, 0, 128),   rgb(0, 0, 255), rgb(0, 255, 255),   rgb(128, 0, 128),
    rgb(255, 0, 255), rgb(0, 128, 0), rgb(0, 255, 0),     rgb(128, 128, 0),
    rgb(128, 0, 0),   rgb(255, 0, 0), rgb(128, 128, 128), rgb(192, 192, 192)};

// How each black key is spelled as a flat: note index, FlatFlags bit, English, German.
struct FlatSpelling {
    int noteIndex;
    FlatFlags flag;
    const char* english;
    const char* german;
    char sharpCode;
    char flatCode;
};

// The flat, sharp and natural codes are all distinct, so a code alone tells which flag it records.
constexpr std::array<FlatSpelling, 5> kFlatSpellings = {{
    {1, kFlatBb, "Bb", "B", '2', '3'},
    {4, kFlatDb, "Db", "Des", '6', '7'},
    {6, kFlatEb, "Eb", "Es", '9', 'A'},
    {9, kFlatGb, "Gb", "Ges", 'D', 'E'},
    {11, kFlatAb, "Ab", "As", 'G', '0'},
}};

// Codes of the naturals by note index; black keys are looked up in kFlatSpellings.
constexpr std::array<char, kNoteCount> kNaturalCodes = {'1', 0,   '4', '5', 0,   '8',
                                                        0,   'B', 'C', 0,   'F', 0};

const FlatSpelling* blackKeyOf(int noteIndex) {
    for (const FlatSpelling& spelling : kFlatSpellings) {
        if (spelling.noteIndex == noteIndex) {
            return &spelling;
        }
    }
    return nullptr;
}

}  // namespace

int noteIndexOf(std::uint16_t noteBit) {
    // Anything above 2048 (bit 11, G#), or with more or fewer than one bit set, is not a note.
    // Otherwise the bit position is the index, so 16 gives 4 (C#).
    if (noteBit == 0 || noteBit > 2048 || !std::has_single_bit(noteBit)) {
        return -1;
    }
    return std::countr_zero(noteBit);
}

NoteMask transpose(NoteMask mask, int semitones) {
    const unsigned m = mask & kAllNotes;
    // Bits pushed past bit 11 come back in at the bottom. Example: A major 145 (bits 0, 4, 7)
    // moved by 3 gives bits 3, 7, 10, which is C major.
    return static_cast<NoteMask>(((m >> (12 - semitones)) | (m << semitones)) & kAllNotes);
}

void NoteNameTable::setNoteNameLanguage(bool german) {
    const auto& source = german ? kGermanNames : kEnglishNames;
    for (int i = 0; i < kNoteCount; ++i) {
        m_names[i] = source[i];
    }
    m_german = german;
}

Colour noteColour(std::uint16_t noteBit) {
    const int index = noteIndexOf(noteBit);
    return index < 0 ? 0 : kNoteColours[index];
}

NamedNote noteName(const NoteNameTable& table, std::uint16_t noteBit, FlatFlags flatFlags,
                   bool padToTwo, bool noColour) {
    const int index = noteIndexOf(noteBit);
    if (index < 0) {
        return {"ZZ", 0};
    }
    NamedNote note{table[index], noteColour(noteBit)};
    const FlatSpelling* blackKey = blackKeyOf(index);
    // Example: bit 16 (index 4) reads "Db" when kFlatDb is set in the low byte, or "Des" in
    // German. Without the flag it reads "C#" or "Cis".
    if (blackKey != nullptr && (flatFlags & 0xFF & blackKey->flag) != 0) {
        note.name = table.isGerman() ? blackKey->german : blackKey->english;
    }
    if (padToTwo && note.name.size() < 2) {
        note.name += ' ';
    }
    if (noColour) {
        note.colour = 0;
    }
    return note;
}

NoteBit noteBitFromName(const NoteNameTable& table, std::string_view text) {
    for (int i = 0; i < kNoteCount; ++i) {
        // Matches only the table's sharp names, so "Db", or a name in the other language, gives 0.
        if (table[i] == text) {
            return noteBitOf(i);
        }
    }
    return 0;
}

char noteCode(std::uint16_t noteBit, FlatFlags flatFlags) {
    const int index = noteIndexOf(noteBit);
    if (index < 0) {
        return 'H';
    }
    if (const FlatSpelling* blackKey = blackKeyOf(index)) {
        return (flatFlags & blackKey->flag) != 0 ? blackKey->flatCode : blackKey->sharpCode;
    }
    return kNaturalCodes[index];
}

FlatFlags flatFlagsFromCodes(std::string_view codes) {
    FlatFlags flags = 0;
    // Only flat codes set a flag. Sharp and natural codes, and any characters past the sixth, add
    // nothing.
    for (char code : codes.substr(0, 6)) {
        for (const FlatSpelling& spelling : kFlatSpellings) {
            if (code == spelling.flatCode) {
                flags |= spelling.flag;
            }
        }
    }
    return flags;
}

}  // namespace melvore
