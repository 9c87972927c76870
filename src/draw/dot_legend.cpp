#include "draw/dot_legend.h"

#include "document/chord_document.h"
#include "draw/paint_context.h"
#include "draw/surface.h"
#include "resources/translation.h"
#include "settings/settings_record.h"

namespace melvore {

namespace {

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
                   int rows, const QFont& font) {
    const QFont previous = surface.selectFont(font);
    const Text& text = context.settings.noColour ? kTextLegendBlack : kTextLegend;
    writeText(surface, legendAt(layout, rows, context.dpi()), translated(text), 0);
    surface.selectFont(previous);
}

}  // namespace melvore
