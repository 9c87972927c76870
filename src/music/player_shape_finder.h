#pragma once

#include "music/notes.h"
#include "music/tuning.h"
#include "music/voicing_finder.h"

namespace melvore {

// Which fingerings a chord's list holds: every string that can sound a chord note sounding
// (findVoicings), or the shapes guitarists play (findPlayerShapes).
enum class ShapeKind { Complete = 0, Player = 1 };

inline constexpr int kMaxFingers = 4;
inline constexpr int kMinSoundingStrings = 3;

// Lists the shapes a player holds, in the fret windows of findVoicings, at most 150 of them:
// every note of `mask` sounds and no other; any string may be muted (kNotPlayed), with at
// most one muted string between sounding strings; at least three strings sound; an open
// string may ring in any window; some string stands at the window's first fret (the open
// string in window 0); the lowest note sounding is one of `bassNotes` (any note when 0); at
// most four fingers, one of which may barre the lowest fretted fret when no open string lies
// under the barre.
//
// A shape with open strings whose frets all lie in window 0 is listed there only. Windows come
// in order; within a window more strings sounding come first, then fewer fingers, then no
// muted string inside, then the order of findVoicings.
void findPlayerShapes(NoteMask mask, NoteMask bassNotes, const Tuning& tuning, Span span,
                      VoicingList& out);

// The fingers a shape needs, with one barring the lowest fretted fret where it can.
int fingersOf(const Voicing& shape);

}  // namespace melvore
