/*
 * Wraps a QPainter in a drawing model of logical units. Each position is scaled and offset into
 * rounded device pixels, and the pen, font, text colour and text background are held as state and
 * applied at each call. Text is placed by its top-left corner. Selection calls return the previous
 * value so callers can restore it. Font metrics are rebuilt whenever the font changes and are
 * converted back to logical units for extents, ascent and line height. The writeText helpers log
 * failures to the debug log instead of reporting them.
 */
#include "draw/surface.h"

#include <algorithm>
#include <cmath>

#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include "draw/draw_failure.h"

namespace melvore {

// Red is in the low byte, green in the next and blue in the third; the top byte is ignored, so
// 0x0000FF gives (255, 0, 0).
QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Pixel-centre shifting is turned on for any paint engine other than the raster one, such as PDF
// or a printer; an inactive painter starts with a default font.
Surface::Surface(QPainter& painter, double devicePerUnit, QPointF origin, double devicePerPixel)
    : m_painter(painter),
      m_devicePerUnit(devicePerUnit),
      m_origin(origin),
      m_devicePerPixel(devicePerPixel),
      m_pixelCentres(painter.isActive() && painter.paintEngine()->type() != QPaintEngine::Raster),
      m_font(painter.isActive() ? painter.font() : QFont()),
      m_metrics(m_font, painter.device()) {}

// Each coordinate is rounded to a whole device pixel: x = 210 at 0.05 device pixels per unit gives
// 10.5, which rounds to 11.
QPointF Surface::toDevice(LPoint point) const {
    return {std::round(m_origin.x() + point.x * m_devicePerUnit),
            std::round(m_origin.y() + point.y * m_devicePerUnit)};
}

QRectF Surface::toDevice(const LRect& rect) const {
    return QRectF(toDevice(LPoint{rect.left, rect.top}), toDevice(LPoint{rect.right, rect.bottom}));
}

Surface::Pen Surface::selectPen(const Pen& pen) {
    const Pen previous = m_pen;
    m_pen = pen;
    return previous;
}

// The old font is returned either way; metrics are rebuilt only when the font actually changes.
QFont Surface::selectFont(const QFont& font) {
    QFont previous = m_font;
    if (!(font == m_font)) {
        m_font = font;
        m_metrics = QFontMetricsF(m_font, m_painter.device());
    }
    return previous;
}

Colour Surface::setTextColour(Colour colour) {
    const Colour previous = m_textColour;
    m_textColour = colour;
    return previous;
}

bool Surface::setTransparentText(bool transparent) {
    const bool previous = m_transparentText;
    m_transparentText = transparent;
    return previous;
}

QPen Surface::devicePen() const {
    // The width is scaled and rounded to at least one pixel: width 20 at 0.1 device pixels per
    // unit gives 2, and width 10 at 0.05 gives 0.5, which rounds up to 1.
    const double width = std::max(1.0, std::round(m_pen.width * m_devicePerUnit));
    return QPen(toQColor(m_pen.colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

bool Surface::drawLine(LPoint from, LPoint to) {
    if (!m_painter.isActive()) {
        return false;
    }
    // Lines are never smoothed, whatever an earlier ellipse call left set.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen pen = devicePen();
    m_painter.setPen(pen);
    // A line an odd number of pixels wide covers whole pixels only when it runs along their
    // centres; a viewer that smooths a vector picture would otherwise blur it over two.
    const bool odd = static_cast<int>(pen.widthF()) % 2 == 1;
    const QPointF shift = m_pixelCentres && odd ? QPointF(0.5, 0.5) : QPointF();
    m_painter.drawLine(toDevice(from) + shift, toDevice(to) + shift);
    return true;
}

bool Surface::textOut(LPoint topLeft, const std::string& text) {
    if (!m_painter.isActive()) {
        return false;
    }
    const QString qtext = QString::fromStdString(text);
    const QPointF corner = toDevice(topLeft);
    if (!m_transparentText) {
        // An opaque background fills the text's cell in the background colour, white.
        m_painter.fillRect(
            QRectF(corner, QSizeF(m_metrics.horizontalAdvance(qtext), m_metrics.height())),
            Qt::white);
    }
    m_painter.setFont(m_font);
    m_painter.setPen(toQColor(m_textColour));
    // drawText places text by its baseline, so the ascent is added to the top-left corner.
    m_painter.drawText(QPointF(corner.x(), corner.y() + m_metrics.ascent()), qtext);
    return true;
}

bool Surface::ellipse(const LRect& rect, const QBrush& brush) {
    return ellipse(rect, devicePen(), brush, false);
}

bool Surface::ellipse(const LRect& rect, const QPen& pen, const QBrush& brush, bool antialias) {
    if (!m_painter.isActive()) {
        return false;
    }
    m_painter.setRenderHint(QPainter::Antialiasing, antialias);
    m_painter.setPen(pen);
    m_painter.setBrush(brush);
    // The outline runs inside the rectangle, as GDI draws it.
    const double inset = pen.style() == Qt::NoPen ? 0.0 : pen.widthF() / 2;
    m_painter.drawEllipse(toDevice(rect).adjusted(inset, inset, -inset, -inset));
    return true;
}

LSize Surface::textExtent(const std::string& text) const {
    const QString qtext = QString::fromStdString(text);
    // Device measurements are divided by the unit scale and rounded back to logical units.
    return {static_cast<int>(std::lround(m_metrics.horizontalAdvance(qtext) / m_devicePerUnit)),
            static_cast<int>(std::lround(m_metrics.height() / m_devicePerUnit))};
}

int Surface::ascent() const {
    return static_cast<int>(std::lround(m_metrics.ascent() / m_devicePerUnit));
}

int Surface::lineHeight() const {
    // One device pixel is added before converting, and the result is rounded up, so a line is
    // never shorter than the font's height.
    return static_cast<int>(std::ceil((m_metrics.height() + 1) / m_devicePerUnit));
}

void writeText(Surface& surface, LPoint at, const std::string& text) {
    if (!surface.textOut(at, text)) {
        logDrawFailure(DrawFailure::TextOut);
    }
}

void writeText(Surface& surface, LPoint at, const std::string& text, Colour colour) {
    surface.setTextColour(colour);
    writeText(surface, at, text);
}

void writeText(Surface& surface, const TextPlace& place, const std::string& text) {
    // When `endsAt` is set, the point marks the text's right end, so the text is moved left by its
    // own width.
    const int width = place.endsAt ? surface.textExtent(text).cx : 0;
    writeText(surface, LPoint{place.at.x - width, place.at.y}, text);
}

}  // namespace melvore
