/*
 * Draws the single-line legend for the chord-frame marks at the foot of a page of frames. The
 * legend leaves out the clause about note-name colours when the settings ask for black only. The
 * font is shrunk if needed so the line fits the width of a row of frames, and the caller's font is
 * selected again afterwards.
 */
#include "draw/dot_legend.h"

#include "document/chord_document.h"
#include "draw/fitted_text.h"
#include "draw/paint_context.h"
#include "draw/surface.h"
#include "resources/translation.h"
#include "settings/settings_record.h"

namespace melvore {

namespace {

// The full legend, used when note names are drawn in colour; the black-only text below is the same
// line without its last clause.
constexpr Text kTextLegend =
    MELVORE_TEXT("DotLegend",
                 "Black dot: fretted string  ·  ring: open string  ·  ×: string not played  ·  "
                 "white number: finger  ·  colour of a note name: its note");
constexpr Text kTextLegendBlack =
    MELVORE_TEXT("DotLegend",
                 "Black dot: fretted string  ·  ring: open string  ·  ×: string not "
                 "played  ·  white number: finger");

}  // namespace

void drawDotLegend(Surface& surface, const PaintContext& context, const PageLayout& layout,
                   int rows, bool titlesBelow, const QFont& font) {
    // selectFont hands back the font it replaces, which is put back once the line is written.
    const QFont previous = surface.selectFont(font);
    const Text& text = context.settings.noColour ? kTextLegendBlack : kTextLegend;
    // No wider than the rows of frames: at three to a row the line is drawn smaller.
    const int room = context.dpi().scaleX(layout.chordsPerRow * layout.cellPitch() - 6 * layout.u);
    // Colour 0 is black; writeTextWithin keeps the baseline the line would have had at full size,
    // so a shrunk legend does not move up.
    writeTextWithin(surface, legendAt(layout, rows, titlesBelow, context.dpi()), translated(text),
                    0, room);
    surface.selectFont(previous);
}

}  // namespace melvore
