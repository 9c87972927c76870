#pragma once

#include "layout/logical_units.h"
#include "layout/screen_dpi.h"

namespace melvore {

class ChordDocument;
struct SettingsRecord;

// The whole extent the document's current mode draws (page_layout.h): the scratch pad, the
// chord display or the fretboard, with the titles and the legend the settings add.
LSize documentExtent(const ChordDocument& doc, const SettingsRecord& settings,
                     const ScreenDpi& dpi);

}  // namespace melvore
