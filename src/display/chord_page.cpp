/*
 * Draws one page of chord frames in a grid. Grid takes the layout from the document's frame unit,
 * picks which chords fall on the page, and builds the fonts and frame style once. It then walks
 * the range, placing each frame at its cell with drawFrame. It refreshes the dot band at each
 * row's first chord and draws the header at each page's first chord. drawPageHeader also widens
 * the view's header extents. chordDisplayPage wraps the document's voicings so that each frame is
 * made only when it is drawn.
 */
#include "display/chord_page.h"

#include <algorithm>

#include "display/faces.h"
#include "display/frame_geometry.h"
#include "display/page_layout.h"
#include "display/paint_context.h"
#include "display/surface.h"
#include "display/title_fitting.h"
#include "document/mvwin_doc.h"
#include "settings/settings_record.h"

namespace melvore {

namespace {

FrameFonts makeFrameFonts(const PaintContext& context, const PageLayout& layout, bool scratchPad) {
    const FontSurface fontSurface = context.fontSurface();
    const double devicePerUnit = context.devicePerUnit();
    const std::string face = pageDisplayFace(context.faces.display);
    const int perRow = layout.chordsPerRow;
    // Sizes are scaled for the row width, size × 6 / chordsPerRow. With 6 per row a size of 100
    // stays 100, and with 12 per row it becomes 50.
    const auto noteFont = [&](int size) {
        return toQFont(makeDrawingFont(fontSurface, MulDiv(size, 6, perRow), face, noteFontStyle()),
                       devicePerUnit);
    };
    FrameFonts fonts;
    fonts.fretNumber = noteFont(100);
    // German note names get the smaller size, 90 against 100, for both note fonts in this mode.
    fonts.note = noteFont(context.doc.noteNames().IsGerman() ? 90 : 100);
    // Title and finger fonts are set up only for the scratch pad. On the chord display they stay
    // default-constructed.
    if (scratchPad) {
        const FontSetting& title = context.settings.scratchPadTitleFont;
        fonts.title = toQFont(makeDrawingFont(fontSurface, fontSizeOf(title.sizeWeight),
                                              settingFace(title), fontStyleOf(title)),
                              devicePerUnit);
        fonts.finger = noteFont(70);
    }
    return fonts;
}

FrameStyle frameStyle(const PaintContext& context, int u, bool scratchPad) {
    const SettingsRecord& settings = context.settings;
    FrameStyle style;
    style.u = u;
    style.scratchPad = scratchPad;
    style.noteNames = settings.noteFret;
    // A printout always uses the default dot mode. The screen follows the user's setting.
    style.dotMode = context.printing ? kDotModeDef : static_cast<int>(settings.dotMode());
    style.screen = !context.printing;
    style.dpi = context.dpi;
    style.titlesOnTop = settings.chordTitleTop;
    style.titleJustification = static_cast<int>(settings.chordTitleJustify);
    style.titleColour = settings.scratchPadTitleFont.colour;
    return style;
}

void growTo(LSize& largest, LSize extent) {
    largest.cx = std::max(largest.cx, extent.cx);
    largest.cy = std::max(largest.cy, extent.cy);
}

void drawPageHeader(Surface& surface, const PaintContext& context, const ChordPage& chords, int u) {
    const FontSetting& setting = context.settings.chordHeaderFont;
    surface.selectFont(
        toQFont(makeDrawingFont(context.fontSurface(), fontSizeOf(setting.sizeWeight),
                                settingFace(setting), fontStyleOf(setting)),
                context.devicePerUnit()));
    const Colour previous = surface.setTextColour(setting.colour);
    HeaderExtents* extents = context.headerExtents;
    std::string text;
    // The chord display's header is the chord title. The scratch pad shows its page title only
    // when the pageTitle setting is on, and otherwise draws no header.
    if (!chords.scratchPad) {
        text = chords.title;
        if (extents != nullptr) {
            growTo(extents->chordName, surface.textExtent(text));
        }
    } else if (context.settings.pageTitle) {
        const LSize extent = surface.textExtent(chords.title);
        // With DPI scaling on, the width is taken back to 96 DPI before fitting. For example, 300
        // units at dpiX 144 gives 200.
        const int width = context.dpi.enabled ? MulDiv(extent.cx, 96, context.dpi.dpiX) : extent.cx;
        const FittedPageTitle fitted = fitPageTitle(chords.title, width);
        text = fitted.text;
        if (extents != nullptr) {
            // The fit ratio is recorded along with the unfitted extent, so the view can repaint
            // the full area the header may cover.
            extents->fitRatio = fitted.ratio;
            growTo(extents->pageTitle, extent);
        }
    }
    if (!text.empty()) {
        writeText(surface, headerAt(u, context.dpi), text);
    }
    // The header's colour is undone, so later frames draw in the colour that was set before.
    surface.setTextColour(previous);
}

}  // namespace

ChordPage chordDisplayPage(const CMvwinDoc& doc) {
    // The frame callback holds the document by reference, so the page must not outlive `doc`.
    return {false, doc.voicingCount(), [&doc](int index) { return chordDisplayFrame(doc, index); },
            doc.chordName()};
}

void Grid(Surface& surface, const PaintContext& context, const ChordPage& chords, int page) {
    // An empty page draws nothing, not even its header.
    if (chords.count == 0) {
        return;
    }
    const int u = context.doc.frameUnit();
    const PageLayout layout = pageLayout(u, chords.scratchPad);
    const ChordRange range =
        chordsOnPage(chords.count, page, layout, chords.scratchPad && !context.printing);
    const FrameFonts fonts = makeFrameFonts(context, layout, chords.scratchPad);
    const FrameStyle style = frameStyle(context, u, chords.scratchPad);
    const QFont previous = surface.selectFont(fonts.fretNumber);
    DotBand band;
    for (int j = range.first; j < range.end; ++j) {
        const LPoint origin = cellOrigin(j - range.first, layout);
        // The band is recomputed at the first chord of each row, from that row's origin, and
        // reused for the rest of the row.
        if (j % layout.chordsPerRow == 0) {
            band = dotBand(origin, u, context.dpi);
        }
        drawFrame(surface, context.doc, style, fonts, origin, chords.frameAt(j), band);
        // The header is drawn once per page, when the index is a multiple of chordsPerPage, after
        // that page's first frame.
        if (j % layout.chordsPerPage == 0) {
            drawPageHeader(surface, context, chords, u);
        }
        // Each frame starts from the fret-number font again, whatever drawFrame or the header
        // selected.
        surface.selectFont(previous);
    }
}

}  // namespace melvore
