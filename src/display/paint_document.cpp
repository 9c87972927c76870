/*
 * Draws whichever view the document shows through a Surface that maps logical units to device
 * pixels: the scratch pad's chords when it has any, the chord display's current page, or the
 * fretboard.
 */
#include "display/paint_document.h"

#include "display/chord_page.h"
#include "display/fretboard.h"
#include "display/paint_context.h"
#include "display/surface.h"
#include "document/mvwin_doc.h"

namespace melvore {

void paintDocument(QPainter& painter, const PaintContext& given) {
    PaintContext context = given;
    // Scaling follows the device, so on paper coordinates stay unscaled whatever the caller set.
    context.dpi.enabled = !context.printing;
    Surface surface(painter, context.devicePerUnit(), context.origin, context.devicePerPixel());
    surface.selectPen({context.dpi.penWidth(10), 0});
    const CMvwinDoc& doc = context.doc;
    if (doc.scratchPadMode()) {
        if (context.scratchPad != nullptr) {
            Grid(surface, context, *context.scratchPad, 0);
        }
    } else if (doc.chordDisplay()) {
        Grid(surface, context, chordDisplayPage(doc), doc.currentPage());
    } else {
        drawFretboard(surface, context);
    }
}

}  // namespace melvore
