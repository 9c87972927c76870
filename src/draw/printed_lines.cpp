/*
 * Adds what only a printed page of chord frames carries. When the tuning is not standard, a tuning
 * line is written in a fixed-size version of the chord header font. The page number is always
 * written in the note font passed in. The layout and the first frame on the page come from the
 * page index, which counts from 0.
 */
#include "draw/printed_lines.h"

#include "document/chord_document.h"
#include "document/print_job.h"
#include "draw/chord_page.h"
#include "draw/paint_context.h"
#include "draw/surface.h"
#include "layout/page_layout.h"
#include "layout/printed_lines.h"
#include "resources/fill.h"
#include "resources/strings.h"
#include "settings/settings_record.h"

namespace melvore {

void drawPrintedLines(Surface& surface, const PaintContext& context, const ChordPage& chords,
                      int page, const QFont& noteFont) {
    const int u = context.doc.frameUnit();
    const bool titled = titledPage(context, chords);
    const PageLayout layout = pageLayout(u, titled);
    // The first chord on this page decides how the tuning line spells its notes; with 12 frames
    // per page, page 2 (the third) takes frame 24.
    const FlatFlags firstChordFlats = chords.frameAt(page * layout.chordsPerPage).flatFlags;
    const PageTuningLine tuning = pageTuningLine(context.doc, firstChordFlats);
    if (!tuning.text.empty()) {
        FontSetting font = context.settings.chordHeaderFont;
        // The size goes in the upper 16 bits and the weight in the lower ones; the face and the
        // rest of the header setting are kept, with attributes cleared.
        font.sizeWeight = (static_cast<std::uint32_t>(kPageTuningFontSize) << 16) |
                          static_cast<std::uint32_t>(kPageTuningFontWeight);
        font.attributes = 0;
        surface.selectFont(context.fontOf(font));
        writeText(surface, pageTuningLineAt(u, tuning.named), tuning.text);
    }
    // The note font is selected whether or not a tuning line was written, since the tuning line
    // may have left the header font selected.
    surface.selectFont(noteFont);
    writeText(surface, pageNumberAt(u, titled),
              fillNumbers(translated(kTextPrintedPageNumber), {page + 1}));
}

}  // namespace melvore
