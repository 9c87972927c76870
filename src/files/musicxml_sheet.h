#pragma once

#include <span>
#include <string>
#include <string_view>

#include "music/tuning.h"
#include "scratchpad/scratch_pad.h"

namespace melvore {

// A MusicXML 4.0 score (partwise, UTF-8, LF line ends) of chord diagrams: the work title, one
// guitar part and one measure a chord, each a whole-measure rest under a <harmony>. The
// harmony names the chord:
//   - by its name (the entry's upper title) when that is a chord symbol ("F#m7b5", "C/E"):
//     its root, its quality as <kind> and the bass of a slash chord as <bass>;
//   - else by the first reading of the notes it sounds in `grid`: the root and the chord
//     directory's type;
//   - else as <kind> "other" on the lowest sounding note.
// <kind> is the MusicXML value of the quality's intervals where MusicXML has one ("major",
// "minor-seventh", "half-diminished", ...), else "other"; its text attribute spells the
// quality as the symbol or the directory's short name does ("other" takes the whole name).
// Roots and basses are spelled with the entry's FlatFlags (a symbol's own spelling for a
// symbol). The <frame> holds six strings and at least four frets, with <first-fret> when
// the frame does not start at fret 1 (sheetFirstFret), and a <frame-note> for each sounding
// string with its fret on the neck and its finger as <fingering> (1..4, "T" for the thumb)
// when it has one; a chord that sounds no string has no frame.
std::string writeMusicXml(std::string_view title, std::span<const ScratchPadEntry> chords,
                          const FretNoteGrid& grid);

}  // namespace melvore
