#pragma once

// The program's own texts, word for word as users know them.
namespace melvore {

inline constexpr const char* kTextNoChordIdFound = "No chord id found";
inline constexpr const char* kTextNoChordsFound = "No chords found\nfor selected span";
inline constexpr const char* kTextIllegalArrayIndex = "Illegal CWord2DimArray index %i, %i";
inline constexpr const char* kTextScratchPad = "Scratch Pad";

// Status text.
inline constexpr const char* kTextTuningPrefix = "Tuning: ";
inline constexpr const char* kTextTuningPrefixShort = "Tng: ";
inline constexpr const char* kTextTuningPrefixShortest = "Tng:";
inline constexpr const char* kTextScratchPadCount = "  No.: %i";
inline constexpr const char* kTextInversions = "  Inv: %i";
inline constexpr const char* kTextInversionsCompact = " Inv: %i";
inline constexpr const char* kTextInversionsShortest = " I:%i";
inline constexpr const char* kTextPageOf = "   Page %i of %i";
inline constexpr const char* kTextPageCompact = "  Pg %i/%i";

}  // namespace melvore
