/*
 * Entry point for drawing the document on any QPainter. It wraps the painter in a Surface with the
 * pass's unit scale, origin and pixel size, and selects the default pen. It then hands over to the
 * scratch pad grid, the chord display grid or the fretboard. The second function draws at device
 * resolution by scaling the painter down and the context's resolution and origin up.
 */
#include "draw/paint_document.h"

#include <QPainter>

#include "document/chord_document.h"
#include "draw/chord_page.h"
#include "draw/fretboard.h"
#include "draw/paint_context.h"
#include "draw/surface.h"

namespace melvore {

void paintDocument(QPainter& painter, const PaintContext& context, int page) {
    Surface surface(painter, context.devicePerUnit(), context.origin, context.devicePerPixel());
    // The default pen, width 10 before scaling and black, is what frame and fretboard lines are
    // drawn with.
    surface.selectPen({context.dpi().penWidth(10), 0});
    const ChordDocument& doc = context.doc;
    // Scratch pad mode wins over the chord display when both are set.
    if (doc.scratchPadMode()) {
        drawChordGrid(surface, context, scratchPadPage(doc), page);
    } else if (doc.chordDisplay()) {
        drawChordGrid(surface, context, chordDisplayPage(doc), page);
    } else {
        drawFretboard(surface, context);
    }
}

void paintAtDevicePixels(QPainter& painter, const PaintContext& context, int page, double ratio) {
    PaintContext device = context;
    // The origin is scaled up to offset the painter's scale-down: ratio 1.5 turns (10, 20) into
    // (15, 30), which the 1/1.5 scale puts back at (10, 20).
    device.screen = atDevicePixels(context.screen, ratio);
    device.origin = context.origin * ratio;
    // save and restore return the caller's transform after the scaled drawing.
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    paintDocument(painter, device, page);
    painter.restore();
}

}  // namespace melvore
