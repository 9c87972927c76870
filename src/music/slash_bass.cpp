/*
 * Finds the note of the lowest pitch a fingering sounds and filters a fingering list down to those
 * over one bass note, for slash chords.
 */
#include "music/slash_bass.h"

namespace melvore {

NoteBit lowestSoundingNote(const Voicing& voicing, const Tuning& tuning) {
    // -1 marks that no sounding string has been seen yet, since real pitches are never negative.
    int lowestPitch = -1;
    for (int string = 0; string < kStringCount; ++string) {
        const int fret = voicing.frets[string];
        if (fret == kNotPlayed) {
            continue;
        }
        const int pitch = tuning.pitches[string] + fret;
        if (lowestPitch < 0 || pitch < lowestPitch) {
            lowestPitch = pitch;
        }
    }
    if (lowestPitch < 0) {
        return 0;
    }
    // MIDI note 57 is an A, so a pitch p has note index (p - 57) mod 12 = (p + 3) mod 12.
    return noteBitOf((lowestPitch + 3) % kNoteCount);
}

void keepFingeringsOverBass(VoicingList& list, NoteBit bass, const Tuning& tuning) {
    // Compacts the list in place: kept never passes row, so each row is read before anything can
    // overwrite it, and order is kept.
    int kept = 0;
    for (int row = 0; row < list.count; ++row) {
        const Voicing& voicing = list.rows[static_cast<std::size_t>(row)];
        if (lowestSoundingNote(voicing, tuning) == bass) {
            list.rows[static_cast<std::size_t>(kept++)] = voicing;
        }
    }
    // A bass of 0 keeps only fingerings with no sounding string.
    list.count = kept;
}

}  // namespace melvore
