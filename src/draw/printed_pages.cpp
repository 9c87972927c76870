/*
 * Sets up paper orientation for a print job, and prints a range of pages on a paged device through
 * the same paintDocument used on screen. A copy of the context is switched to printing at the
 * device's resolution with a zero origin and no header recording.
 */
#include "draw/printed_pages.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "document/print_job.h"
#include "draw/paint_context.h"
#include "draw/paint_document.h"

namespace melvore {

void orientPaper(QPagedPaintDevice& device, const PrintJob& job) {
    if (job.landscape) {
        device.setPageOrientation(QPageLayout::Landscape);
    }
}

bool printPages(QPagedPaintDevice& device, const PaintContext& context, int first, int last) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    PaintContext paper = context;
    paper.printing = true;
    // The vertical logical DPI is used for both directions.
    paper.devicePixelsPerInch = device.logicalDpiY();
    paper.origin = {};
    // A paper pass records no header extents, which belong to the screen.
    paper.headerExtents = nullptr;
    for (int page = first; page <= last; ++page) {
        // A new device page is started before each page except the first; if that fails, printing
        // stops with false.
        if (page != first && !device.newPage()) {
            return false;
        }
        // Pages are numbered from 1 here and from 0 in paintDocument.
        paintDocument(painter, paper, page - 1);
    }
    return painter.end();
}

}  // namespace melvore
