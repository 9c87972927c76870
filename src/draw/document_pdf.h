#pragma once

#include <QSize>
#include <QString>

namespace melvore {

struct PaintContext;

// The whole extent the window scrolls over for what the document shows, in pixels at 96 DPI.
QSize documentPixelSize(const PaintContext& context);

// Draws page `page` (from 0) of what the document shows into a PDF file of one page the size
// of the window's whole extent, as on screen. False when the file cannot be written.
bool writeDocumentPdf(const QString& path, const PaintContext& context, int page);

}  // namespace melvore
