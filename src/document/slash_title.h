#pragma once

#include <string>

#include "music/voicing_finder.h"

namespace melvore {

class ChordDocument;

// The title "Slash names" gives a fingering of the current chord: the chord, "/" and the
// fingering's lowest sounding note ("C/E", "Am7/G"), when that note is not the chord's root;
// empty otherwise, and for a chord no reading or symbol names. A chord typed as a symbol is
// written as typed, without its own bass; any other as the short name of its first reading,
// and a lowest note that is the root of any of its readings takes no title.
std::string slashTitle(const ChordDocument& doc, const Voicing& voicing);

}  // namespace melvore
