/*
 * Renders one area of a page into an offscreen image, using a shifted copy of the paint context.
 */
#include "draw/area_image.h"

#include <QPainter>

#include "draw/paint_context.h"
#include "draw/paint_document.h"

namespace melvore {

QImage areaImage(const PaintContext& context, int page, const QRect& area, double ratio) {
    QImage image(area.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    PaintContext shifted = context;
    shifted.origin = -QPointF(area.topLeft());
    // With no extents attached, the header drawing does not record text sizes during this render.
    shifted.headerExtents = nullptr;
    QPainter painter(&image);
    paintAtDevicePixels(painter, shifted, page, ratio);
    return image;
}

}  // namespace melvore
