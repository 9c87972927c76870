/*
 * Draws one chord frame. FrameDrawer bundles the surface, the document, the page's style and fonts
 * and the frame's input, with its origin moved by frameOrigin for handedness. drawFrame calls it
 * in a fixed order: titles when wanted, then strings and fret lines, then the marks as note names
 * or as dots, and the base-fret label last, which leaves the fret-number font selected.
 * chordDisplayFrame and scratchPadFrame build the FrameInput by copying an entry's fields.
 */
#include "draw/chord_frame.h"

#include <vector>

#include "document/chord_document.h"
#include "document/html_page_commands.h"
#include "draw/draw_failure.h"
#include "draw/fitted_text.h"
#include "draw/surface.h"
#include "layout/frame_geometry.h"
#include "layout/title_fitting.h"

namespace melvore {

namespace {

constexpr Colour kWhite = 0xFFFFFF;

// Holds references to its arguments, so it lives only for the one drawFrame call that builds it.
class FrameDrawer {
public:
    FrameDrawer(Surface& surface, const ChordDocument& doc, const FrameStyle& style,
                const FrameFonts& fonts, LPoint origin, const FrameInput& frame)
        : m_surface(surface),
          m_doc(doc),
          m_style(style),
          m_fonts(fonts),
          m_origin(frameOrigin(origin, style.u, style.leftHanded)),
          m_frame(frame) {}

    void drawTitles();
    void drawLines();
    void markWithNames();
    void markWithDots(const DotBand& band);
    void drawBaseFret();

private:
    bool xMark(int string) const {
        // X marks come only from the finger word, and only on scratch pad pages.
        return m_style.scratchPad && xMarked(m_frame.fingerWord, string);
    }
    // The mark above a string not played: the scratch pad's "X", or the clear diagrams' ×.
    std::string silentMark(int string) const {
        return xMark(string) ? "X" : m_style.clearDiagrams ? kSilentStringMark : "";
    }
    void drawFingerDot(int string, const LRect& dot);
    // Finger numbers are prepared for fretted strings only.
    std::string fingerTextOf(int string) const {
        return m_frame.frets[string] != 0 ? fingerText(fingerOf(m_frame.fingerWord, string))
                                          : std::string();
    }
    int finger(int string) const {
        // Off the scratch pad this is always 0, so no finger numbers or finger dots are drawn
        // there.
        return m_style.scratchPad ? fingerOf(m_frame.fingerWord, string) : 0;
    }
    NamedNote noteOf(int string) const {
        // Takes the note at the string's fret from the document's fret grid and spells it with the
        // frame's flat flags.
        return m_doc.noteName(m_doc.fretNoteGrid().noteAt(string, m_frame.frets[string]),
                              m_frame.flatFlags, false);
    }
    int rowOf(int string) const { return markRow(m_frame.frets[string], m_frame.baseFret); }
    // Where a string stands in the frame (frame_geometry.h).
    int place(int string) const { return handedString(string, m_style.leftHanded); }

    Surface& m_surface;
    const ChordDocument& m_doc;
    const FrameStyle& m_style;
    const FrameFonts& m_fonts;
    LPoint m_origin;
    const FrameInput& m_frame;
};

void FrameDrawer::drawTitles() {
    // The title font is selected and the colour is set, then restored, even when the frame has no
    // title.
    m_surface.selectFont(m_fonts.title);
    const Colour previous = m_surface.setTextColour(m_style.titleColour);
    if (m_frame.showTitle) {
        const TitleBand band = titleBand(m_origin, m_style.u, m_style.titlesOnTop,
                                         m_style.headerBottom, m_style.namesHeight, m_style.dpi);
        // Each title line may take 30 frame units across, scaled to device X; with u = 40 that is
        // 1200 logical units before scaling.
        const int allowed = m_style.dpi.scaleX(30 * m_style.u);
        const auto widthOf = [this](const std::string& text) {
            return m_surface.textExtent(text).cx;
        };
        // The upper line is drawn first; an empty line is skipped, so a chord display frame with
        // only its slash name draws one line.
        for (const bool upper : {true, false}) {
            const std::string& title = upper ? m_frame.upperTitle : m_frame.lowerTitle;
            if (title.empty()) {
                continue;
            }
            const FittedTitle fitted =
                fitTitle(title, allowed, m_style.titleJustification, widthOf);
            writeText(m_surface,
                      titleAt(m_origin, m_style.u, band, upper, m_style.titleLineHeight,
                              fitted.offset, m_style.dpi),
                      fitted.text);
        }
    }
    m_surface.setTextColour(previous);
}

void FrameDrawer::drawLines() {
    for (int string = 0; string < kStringCount; ++string) {
        const LLine line = frameString(m_origin, m_style.u, place(string), m_style.dpi);
        m_surface.drawLine(line.from, line.to);
    }
    for (int line = 0; line < 5; ++line) {
        const LLine fret = frameFretLine(m_origin, m_style.u, line, m_style.dpi);
        m_surface.drawLine(fret.from, fret.to);
    }
    // The nut is drawn thick only in clear diagrams and when the frame starts at the nut. Its pen
    // width is kNutWidth frame units scaled to X, and the previous pen is put back afterwards.
    if (m_style.clearDiagrams && startsAtNut(m_frame.baseFret)) {
        const LLine nut = frameFretLine(m_origin, m_style.u, 0, m_style.dpi);
        const Surface::Pen previous =
            m_surface.selectPen({m_style.dpi.scaleX(kNutWidth * m_style.u), 0});
        m_surface.drawLine(nut.from, nut.to);
        m_surface.selectPen(previous);
    }
}

void FrameDrawer::markWithNames() {
    const int u = m_style.u;
    for (int string = 0; string < kStringCount; ++string) {
        const LPoint below = belowFrameAt(m_origin, u, place(string), m_style.dpi);
        // A silent string gets the scratch pad's X below the frame, or else the clear diagrams' ×
        // above it; with neither it gets no mark.
        if (!stringPlayed(m_frame.frets[string])) {
            if (xMark(string)) {
                writeText(m_surface, below, "X", 0);
            } else if (m_style.clearDiagrams) {
                writeText(m_surface, silentMarkAt(m_origin, u, place(string), m_style.dpi),
                          kSilentStringMark, 0);
            }
        } else {
            const NamedNote note = noteOf(string);
            const int row = rowOf(string);
            // The name is written at the string's fret row and kept to the room measured there.
            writeTextWithin(m_surface, noteNameAt(m_origin, u, place(string), row, m_style.dpi),
                            note.name, note.colour,
                            noteNameRoom(m_origin, u, place(string), row, m_style.dpi));
            if (xMark(string)) {
                writeText(m_surface, below, "X", 0);
            } else if (finger(string) != 0) {
                writeText(m_surface, below, fingerTextOf(string), 0);
            }
        }
        // Each string's name is written in its own colour, so the colour goes back to 0 before the
        // next string.
        m_surface.setTextColour(0);
    }
}

void FrameDrawer::markWithDots(const DotBand& band) {
    const int u = m_style.u;
    // Text is drawn transparently so that marks over dots do not paint a box; the old mode is
    // restored at the end.
    const bool wasTransparent = m_surface.setTransparentText(true);
    // Silent strings keep a default-constructed name here, since only played strings fill in
    // theirs.
    std::array<NamedNote, kStringCount> names{};
    std::vector<LRect> dots;
    std::vector<std::uint32_t> flags;
    for (int string = 0; string < kStringCount; ++string) {
        if (!stringPlayed(m_frame.frets[string])) {
            const std::string mark = silentMark(string);
            if (!mark.empty()) {
                writeText(m_surface, silentMarkAt(m_origin, u, place(string), m_style.dpi), mark,
                          0);
            }
            continue;
        }
        names[string] = noteOf(string);
        const int row = rowOf(string);
        const LRect dot = dotRect(m_origin, u, place(string), row, m_style.dpi);
        if (xMark(string)) {
            writeText(m_surface, rowMarkAt(m_origin, u, place(string), row, m_style.dpi), "X", 0);
        } else if (finger(string) != 0) {
            // Finger dots are drawn at once, one at a time, while plain dots are gathered and
            // drawn together below.
            drawFingerDot(string, dot);
        } else {
            dots.push_back(dot);
            // An open string is a hollow circle above the nut.
            flags.push_back(row != 0 ? kDotFilled : 0);
        }
    }
    // All plain dots go in one batch with the page's dot mode, clipped to the band of the frame's
    // row.
    EllipseBatch(m_style.dotMode, m_style.screen).draw(m_surface, dots, flags, band);
    // The names go below the frame after the dots are drawn.
    for (int string = 0; string < kStringCount; ++string) {
        writeTextWithin(m_surface, belowFrameAt(m_origin, u, place(string), m_style.dpi),
                        names[string].name, names[string].colour,
                        noteNameRoom(m_origin, u, place(string), kBelowFrame, m_style.dpi));
    }
    m_surface.setTextColour(0);
    m_surface.setTransparentText(wasTransparent);
}

// A finger number in its circle: black on the page's white, or white on a black dot.
void FrameDrawer::drawFingerDot(int string, const LRect& dot) {
    // In clear diagrams the dot is filled black and the number written white; otherwise the circle
    // is hollow and the number black.
    const bool filled = m_style.clearDiagrams;
    const bool drawn = filled ? m_surface.ellipse(dot, QBrush(Qt::black)) : m_surface.ellipse(dot);
    if (!drawn) {
        // A failed ellipse is only logged; the finger number is still written.
        logDrawFailure(DrawFailure::Ellipse);
    }
    // selectFont returns the font it replaces, so the note font comes back after the number.
    const QFont note = m_surface.selectFont(m_fonts.finger);
    writeText(m_surface, fingerTextAt(dot), fingerTextOf(string), filled ? kWhite : 0);
    m_surface.selectFont(note);
}

void FrameDrawer::drawBaseFret() {
    // The fret-number font is not restored here; drawFrame's callers rely on that font being left
    // selected.
    m_surface.selectFont(m_fonts.fretNumber);
    writeText(m_surface, baseFretPlace(m_origin, m_style.u, m_style.leftHanded, m_style.dpi),
              baseFretLabel(m_frame.baseFret));
}

}  // namespace

FrameInput chordDisplayFrame(const ChordDocument& doc, int index) {
    // The displayed chord has the same fields as a scratch pad entry, so both sources share one
    // conversion.
    return scratchPadFrame(displayedChord(doc, index));
}

FrameInput scratchPadFrame(const ScratchPadEntry& entry) {
    FrameInput frame;
    for (int string = 0; string < kStringCount; ++string) {
        frame.frets[string] = entry.stringFret[string];
    }
    frame.baseFret = entry.baseFret;
    frame.flatFlags = entry.flatFlags;
    frame.showTitle = entry.showTitle;
    frame.upperTitle = entry.upperTitle;
    frame.lowerTitle = entry.lowerTitle;
    frame.fingerWord = entry.fingerWord;
    return frame;
}

void drawFrame(Surface& surface, const ChordDocument& doc, const FrameStyle& style,
               const FrameFonts& fonts, LPoint origin, const FrameInput& frame,
               const DotBand& band) {
    FrameDrawer drawer(surface, doc, style, fonts, origin, frame);
    // Scratch pad frames always go through drawTitles, which with showTitle false only selects the
    // title font and sets the colour back.
    if (style.scratchPad || frame.showTitle) {
        drawer.drawTitles();
    }
    drawer.drawLines();
    // The note font serves every mark; drawFingerDot swaps in the finger font and then puts this
    // one back.
    surface.selectFont(fonts.note);
    if (style.noteNames) {
        drawer.markWithNames();
    } else {
        drawer.markWithDots(band);
    }
    drawer.drawBaseFret();
}

}  // namespace melvore
