/*
 * Draws the fretboard view. It draws string, fret and nut lines, then a note name at each string
 * and fret, limited to the chord's notes once the document has voicings. Fret numbers and string
 * labels follow, then the chord header and, on paper with a non-standard tuning, the tuning line.
 * Every position comes from the fretboard geometry functions of the frame unit, handedness and
 * scaling. Each text step selects its own font, and the caller's font is restored at the end.
 */
#include "draw/fretboard.h"

#include "document/chord_document.h"
#include "draw/paint_context.h"
#include "draw/surface.h"
#include "layout/chord_size.h"
#include "layout/fretboard_geometry.h"
#include "layout/page_layout.h"
#include "resources/fill.h"
#include "resources/strings.h"
#include "settings/settings_record.h"

namespace melvore {

namespace {

// Strings and frets use whatever pen the surface holds, the one paintDocument selects; only the
// nut gets its own pen, which is then put back.
void drawBoardLines(Surface& surface, int u, bool leftHanded, const ScreenDpi& dpi) {
    for (int string = 0; string < kStringCount; ++string) {
        const LLine line = fretboardString(u, string, leftHanded, dpi);
        surface.drawLine(line.from, line.to);
    }
    for (int line = 0; line < fretboardFretLines(u); ++line) {
        const LLine fret = fretboardFretLine(u, line, leftHanded, dpi);
        surface.drawLine(fret.from, fret.to);
    }
    // Twice the width paintDocument selects, in black, so the nut stands out from the frets.
    const Surface::Pen previous = surface.selectPen({dpi.penWidth(20), 0});
    const LLine nut = fretboardNut(u, leftHanded, dpi);
    surface.drawLine(nut.from, nut.to);
    surface.selectPen(previous);
}

void drawNoteNames(Surface& surface, const ChordDocument& doc, int u, bool leftHanded,
                   const ScreenDpi& dpi) {
    // Having any voicing switches the board to showing only the notes in the document's note mask.
    const bool chordOnly = doc.voicingCount() != 0;
    for (int string = 0; string < kStringCount; ++string) {
        // The fret range includes 0, the open string, up to the last fret that fits the frame
        // unit.
        for (int fret = 0; fret <= fretboardLastFret(u); ++fret) {
            const NoteBit note = doc.fretNoteGrid().noteAt(string, fret);
            if (!chordOnly || (note & doc.noteMask()) != 0) {
                const NamedNote named = doc.noteName(note, doc.flatFlags(), false);
                writeText(surface, fretboardNoteAt(u, string, fret, leftHanded, dpi), named.name,
                          named.colour);
            }
            // Fret numbers are written once per fret during the pass over string 0, starting at
            // fret 1, so the open position gets none.
            if (string == 0 && fret >= 1) {
                writeText(surface, fretNumberAt(u, fret, leftHanded, dpi), fretNumberText(fret), 0);
            }
        }
    }
    // The label writeText below keeps the surface's text colour, which would otherwise be the last
    // note name's colour; black is set first.
    surface.setTextColour(0);
    for (int string = 0; string < kStringCount; ++string) {
        writeText(surface, stringLabelAt(u, string, leftHanded, dpi), stringLabel(string));
    }
}

}  // namespace

std::string tuningLineText(const ChordDocument& doc) {
    std::string name;
    // recognizeTuning fills `name` and returns non-zero only for a tuning it knows, which decides
    // whether the name and brackets appear.
    const bool named = recognizeTuning(doc.tuning().notes, name) != 0;
    std::string line = translated(kTextTuningPrefix);
    if (named) {
        line += name + " (";
    }
    // Strings run from the highest index down to 0, one space between names and none after the
    // last, so a named tuning reads prefix, name, " (", six names, ")".
    for (int string = kStringCount - 1; string >= 0; --string) {
        // Only G#/Ab is written as a flat.
        line += doc.noteName(doc.tuning().notes[string], kFlatAb, false).name;
        if (string != 0) {
            line += ' ';
        }
    }
    if (named) {
        line += ')';
    }
    // The capo text gets its number filled in and is added only while a capo is on, after any
    // closing bracket.
    if (doc.capo() != 0) {
        line += fillNumbers(translated(kTextCapo), {doc.capo()});
    }
    return line;
}

void drawFretboard(Surface& surface, const PaintContext& context) {
    const ChordDocument& doc = context.doc;
    const ScreenDpi dpi = context.dpi();
    // The frame unit scales every position and the choice of font size below.
    const int u = doc.frameUnit();
    const bool leftHanded = context.settings.leftHanded;
    drawBoardLines(surface, u, leftHanded, dpi);

    // The board font's size follows how many chords fit in a row at this frame unit.
    const int perRow = chordSizeForUnit(u).chordsPerRow;
    const QFont boardFont = context.noteFont(frameFontSize(kBoardFontSize, perRow));
    const QFont previous = surface.selectFont(boardFont);
    drawNoteNames(surface, doc, u, leftHanded, dpi);

    if (doc.voicingCount() != 0) {
        // The header's colour is the chord display's; here the name is always black.
        surface.selectFont(context.fontOf(context.settings.chordHeaderFont));
        writeText(surface, headerAt(u, dpi), doc.chordHeader(), 0);
        surface.selectFont(boardFont);
    }
    // Written only on paper and only when the tuning differs from the standard one.
    if (context.printing && !doc.standardTuning()) {
        writeText(surface, tuningLineAt(u, dpi), tuningLineText(doc), 0);
    }
    // Restores the font that was selected before the board font.
    surface.selectFont(previous);
}

}  // namespace melvore
