#pragma once

#include "music/notes.h"
#include "music/tuning.h"
#include "music/voicing_finder.h"

namespace melvore {

// The note of the lowest pitch a fingering sounds in a tuning; 0 when no string sounds.
NoteBit lowestSoundingNote(const Voicing& voicing, const Tuning& tuning);

// Keeps, in their order, the fingerings whose lowest sounding note is `bass`: the fingerings
// of a slash chord such as "C/E".
void keepFingeringsOverBass(VoicingList& list, NoteBit bass, const Tuning& tuning);

}  // namespace melvore
