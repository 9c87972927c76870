/*
 * Draws one page of chord frames, from either the chord display or the scratch pad. ChordPage
 * hides the source behind a count, a frame callback and a title. drawChordGrid works out the
 * layout, the page's range of chords, the fonts and the style, and fits the titles on titled
 * pages. It then draws each frame at its cell, the header and printed lines on each chord that
 * starts a page, and a dot legend when it is set.
 */
#include "draw/chord_page.h"

#include <algorithm>
#include <limits>

#include "document/chord_document.h"
#include "draw/dot_legend.h"
#include "draw/fitted_text.h"
#include "draw/paint_context.h"
#include "draw/printed_lines.h"
#include "draw/surface.h"
#include "layout/frame_geometry.h"
#include "layout/page_layout.h"
#include "layout/title_fitting.h"
#include "settings/settings_record.h"

namespace melvore {

namespace {

FrameFonts makeFrameFonts(const PaintContext& context, const PageLayout& layout, bool scratchPad,
                          bool titled) {
    const int perRow = layout.chordsPerRow;
    // frameFontSize scales each base size by the number of chords per row.
    const auto noteFont = [&](int size) { return context.noteFont(frameFontSize(size, perRow)); };
    FrameFonts fonts;
    fonts.fretNumber = noteFont(kFretNumberFontSize);
    fonts.note = noteFont(context.doc.noteNames().isGerman() ? kGermanNoteFontSize : kNoteFontSize);
    // The title font is made only on titled pages and the finger font only for the scratch pad; on
    // other pages they stay default fonts.
    if (titled) {
        fonts.title = context.fontOf(context.settings.scratchPadTitleFont);
    }
    if (scratchPad) {
        fonts.finger = noteFont(kFingerFontSize);
    }
    return fonts;
}

FrameStyle frameStyle(const PaintContext& context, int u, bool scratchPad) {
    const SettingsRecord& settings = context.settings;
    FrameStyle style;
    style.u = u;
    style.scratchPad = scratchPad;
    style.noteNames = settings.noteFret;
    // Printing always uses the default dot mode and marks the style as not for the screen.
    style.dotMode = context.printing ? kDotModeDef : static_cast<int>(settings.dotMode());
    style.screen = !context.printing;
    style.leftHanded = settings.leftHanded;
    style.clearDiagrams = settings.clearDiagrams;
    style.dpi = context.dpi();
    // Slash names stand above their frames, nearest the frame they name.
    style.titlesOnTop = settings.chordTitleTop || !scratchPad;
    style.titleJustification = static_cast<int>(settings.chordTitleJustify);
    style.titleColour = settings.scratchPadTitleFont.colour;
    return style;
}

// The line heights the titles are placed by, and the title font made small enough for the
// lines to fit the narrowest band of the page's rows.
void fitTitles(Surface& surface, const PaintContext& context, const ChordPage& chords,
               const ChordRange& range, const PageLayout& layout, FrameStyle& style,
               FrameFonts& fonts) {
    const QFont previous = surface.selectFont(fonts.note);
    // The line height is measured with the note font, since titles are placed against a line of
    // note names.
    style.namesHeight = surface.lineHeight();
    // The chord display always shows its chord's name, the scratch pad its title by choice.
    if ((!chords.scratchPad || context.settings.pageTitle) && !chords.title.empty()) {
        surface.selectFont(context.fontOf(context.settings.chordHeaderFont));
        style.headerBottom = headerAt(layout.u, style.dpi).y + surface.lineHeight();
    }
    int height = std::numeric_limits<int>::max();
    // This visits the first chord of each row; for example, chords 0 to 9 at 4 per row give j = 0,
    // 4 and 8, so three bands are compared.
    for (int j = range.first; j < range.end; j += layout.chordsPerRow) {
        const TitleBand band =
            titleBand(cellOrigin(j - range.first, layout), layout.u, style.titlesOnTop,
                      style.headerBottom, style.namesHeight, style.dpi);
        height = std::min(height, band.height());
    }
    surface.selectFont(fonts.title);
    // The chord display's frames have only the lower line: the slash name.
    fonts.title = fontForLines(surface, chords.scratchPad ? 2 : 1, height);
    surface.selectFont(fonts.title);
    style.titleLineHeight = surface.lineHeight();
    surface.selectFont(previous);
}

void growTo(LSize& largest, LSize extent) {
    largest.cx = std::max(largest.cx, extent.cx);
    largest.cy = std::max(largest.cy, extent.cy);
}

void drawPageHeader(Surface& surface, const PaintContext& context, const ChordPage& chords, int u) {
    const FontSetting& setting = context.settings.chordHeaderFont;
    surface.selectFont(context.fontOf(setting));
    const Colour previous = surface.setTextColour(setting.colour);
    HeaderExtents* extents = context.headerExtents;
    std::string text;
    // The chord display always writes its chord name; the scratch pad writes its title only with
    // the pageTitle setting.
    if (!chords.scratchPad) {
        text = chords.title;
        if (extents != nullptr) {
            // extents is null for some renders (areaImage sets it so); when it is set, it keeps
            // the largest size measured.
            growTo(extents->chordName, surface.textExtent(text));
        }
    } else if (context.settings.pageTitle) {
        const LSize extent = surface.textExtent(chords.title);
        // The measured width is in device units; unscale turns it back into logical units before
        // fitting.
        const int width = context.dpi().unscale(LPoint{extent.cx, 0}).x;
        const FittedPageTitle fitted = fitPageTitle(chords.title, width);
        text = fitted.text;
        if (extents != nullptr) {
            extents->fitRatio = fitted.ratio;
            growTo(extents->pageTitle, extent);
        }
    }
    if (!text.empty()) {
        writeText(surface, headerAt(u, context.dpi()), text);
    }
    surface.setTextColour(previous);
}

}  // namespace

bool titledPage(const PaintContext& context, const ChordPage& chords) {
    return chords.scratchPad || context.settings.slashNames;
}

ChordPage chordDisplayPage(const ChordDocument& doc) {
    // The callback captures the document by reference, so the ChordPage must not outlive it.
    return {false, doc.voicingCount(), [&doc](int index) { return chordDisplayFrame(doc, index); },
            doc.chordHeader()};
}

ChordPage scratchPadPage(const ChordDocument& doc) {
    const ScratchPad& pad = doc.scratchPad();
    return {true, pad.count(), [&pad](int index) { return scratchPadFrame(pad.entry(index)); },
            pad.pageTitle()};
}

void drawChordGrid(Surface& surface, const PaintContext& context, const ChordPage& chords,
                   int page) {
    // With no chords nothing is drawn, not even the header.
    if (chords.count == 0) {
        return;
    }
    const int u = context.doc.frameUnit();
    const bool titled = titledPage(context, chords);
    const PageLayout layout = pageLayout(u, titled);
    const ChordRange range =
        chordsOnPage(chords.count, page, layout, chords.scratchPad && !context.printing);
    FrameFonts fonts = makeFrameFonts(context, layout, chords.scratchPad, titled);
    FrameStyle style = frameStyle(context, u, chords.scratchPad);
    if (titled) {
        fitTitles(surface, context, chords, range, layout, style, fonts);
    }
    const QFont previous = surface.selectFont(fonts.fretNumber);
    DotBand band;
    for (int j = range.first; j < range.end; ++j) {
        const LPoint origin = cellOrigin(j - range.first, layout);
        // Each index that starts a row gets a new dot band, which then serves every frame in that
        // row.
        if (j % layout.chordsPerRow == 0) {
            band = dotBand(origin, u, context.dpi());
        }
        drawFrame(surface, context.doc, style, fonts, origin, chords.frameAt(j), band);
        // The header and printed lines go with each chord whose index is a multiple of
        // chordsPerPage, that is, each first chord of a page.
        if (j % layout.chordsPerPage == 0) {
            drawPageHeader(surface, context, chords, u);
            if (context.printing) {
                drawPrintedLines(surface, context, chords, page, fonts.note);
            }
        }
        // drawFrame leaves the fret-number font selected and the header changes fonts, so the font
        // from before this routine is put back after every frame.
        surface.selectFont(previous);
    }
    if (context.settings.dotLegend()) {
        // Rounds up: 10 chords at 4 per row give (10 + 3) / 4 = 3 rows.
        const int rows = (range.end - range.first + layout.chordsPerRow - 1) / layout.chordsPerRow;
        drawDotLegend(surface, context, layout, rows, titled && !style.titlesOnTop, fonts.note);
    }
}

}  // namespace melvore
