/*
 * Picks the extent by mode, checking scratch pad mode first because the chord display flag keeps
 * its value while the pad is shown. Otherwise the chord display is sized for its fingering count,
 * and when that display is off the fretboard is used.
 */
#include "document/document_extent.h"

#include "document/chord_document.h"
#include "layout/page_layout.h"
#include "settings/settings_record.h"

namespace melvore {

LSize documentExtent(const ChordDocument& doc, const SettingsRecord& settings,
                     const ScreenDpi& dpi) {
    const int u = doc.frameUnit();
    if (doc.scratchPadMode()) {
        return scratchPadExtent(u, doc.scratchPad().count(), settings.chordTitleTop, dpi,
                                settings.dotLegend());
    }
    if (doc.chordDisplay()) {
        return chordDisplayExtent(u, doc.voicingCount(), dpi,
                                  {.legend = settings.dotLegend(), .titles = settings.slashNames});
    }
    return fretboardExtent(u, dpi);
}

}  // namespace melvore
