/*
 * Renders one document page to PDF bytes in memory. The page size in inches comes from the
 * document's extent in reference pixels, with zero margins. The page is filled white and drawn by
 * the same paintDocument routine used for the screen, at 1200 dpi. An empty array is returned if
 * the painter fails to start or to finish.
 */
#include "draw/document_pdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "document/chord_document.h"
#include "document/document_extent.h"
#include "draw/paint_context.h"
#include "draw/paint_document.h"
#include "layout/page_layout.h"
#include "settings/settings_record.h"

namespace melvore {

QSize documentPixelSize(const PaintContext& context) {
    const LSize extent = documentExtent(context.doc, context.settings, context.dpi());
    const auto pixels = [](int units) {
        // Converts logical units to reference pixels in the ratio kReferencePixelsPerInch to
        // kScreenUnitsPerInch, rounded.
        return scaleRounded(units, kReferencePixelsPerInch, kScreenUnitsPerInch);
    };
    return {pixels(extent.cx), pixels(extent.cy)};
}

QByteArray documentPdf(const PaintContext& context, int page) {
    // Drawn as on screen, at a resolution that keeps the lines sharp when zoomed.
    constexpr int kPdfResolution = 1200;
    const QSize size = documentPixelSize(context);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    const QSizeF inches = QSizeF(size) / kReferencePixelsPerInch;
    writer.setPageSize(QPageSize(inches, QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QString::fromStdString(context.doc.chordName()));
    PaintContext pdfContext = context;
    // The copied context is given the PDF's resolution so that the drawing is scaled to the
    // writer's device pixels.
    pdfContext.devicePixelsPerInch = kPdfResolution;
    QPainter painter(&writer);
    if (!painter.isActive()) {
        return {};
    }
    painter.fillRect(QRectF(0, 0, writer.width(), writer.height()), Qt::white);
    paintDocument(painter, pdfContext, page);
    if (!painter.end()) {
        return {};
    }
    return bytes;
}

}  // namespace melvore
