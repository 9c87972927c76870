#pragma once

#include <string>

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>

#include "layout/logical_units.h"
#include "music/notes.h"

class QPainter;
class QPen;

namespace melvore {

QColor toQColor(Colour colour);

// A QPainter that draws the way the chord drawings expect a GDI device context to: logical
// units (y growing downward here), a pen for lines, a text colour of its own, text placed by
// its top-left corner on an opaque or transparent background, and one font selected at a
// time. Device positions are whole pixels; on a vector device (SVG, PDF, paper) lines of an
// odd width run along pixel centres.
class Surface {
public:
    struct Pen {
        int width;  // logical units
        Colour colour;
    };

    // `origin` is the device position of logical (0, 0); one logical unit covers
    // `devicePerUnit` device pixels, and one pixel of a screen `devicePerPixel` of them
    // (more than 1 on a vector device that stands in for the screen at a finer resolution).
    Surface(QPainter& painter, double devicePerUnit, QPointF origin = {},
            double devicePerPixel = 1.0);

    QPainter& painter() { return m_painter; }
    double devicePerUnit() const { return m_devicePerUnit; }
    double devicePerPixel() const { return m_devicePerPixel; }
    QPointF toDevice(LPoint point) const;
    QRectF toDevice(const LRect& rect) const;

    // Each selection returns what was selected before.
    Pen selectPen(const Pen& pen);
    QFont selectFont(const QFont& font);
    Colour setTextColour(Colour colour);
    bool setTransparentText(bool transparent);

    const Pen& pen() const { return m_pen; }
    const QFont& font() const { return m_font; }
    Colour textColour() const { return m_textColour; }
    bool transparentText() const { return m_transparentText; }

    // Draw calls give false when nothing could be drawn.
    bool drawLine(LPoint from, LPoint to);
    bool textOut(LPoint topLeft, const std::string& text);
    // With the selected pen and brush, or the selected pen and another brush.
    bool ellipse(const LRect& rect) { return ellipse(rect, m_brush); }
    bool ellipse(const LRect& rect, const QBrush& brush);
    // With a pen given in device pixels, apart from the selected objects.
    bool ellipse(const LRect& rect, const QPen& pen, const QBrush& brush, bool antialias);

    // The width and height of a text in the selected font, in logical units.
    LSize textExtent(const std::string& text) const;
    // How far the selected font's baseline lies below the top of its text, in logical units.
    int ascent() const;
    // How far apart lines of the selected font stand when none may reach into the next, in
    // logical units: the text's height and a device pixel for rounding positions to pixels.
    int lineHeight() const;

private:
    QPen devicePen() const;

    QPainter& m_painter;
    double m_devicePerUnit;
    QPointF m_origin;
    double m_devicePerPixel;
    bool m_pixelCentres;
    Pen m_pen{1, 0};
    QBrush m_brush{Qt::white};  // a device context starts with a white brush
    QFont m_font;
    QFontMetricsF m_metrics;
    Colour m_textColour = 0;
    bool m_transparentText = false;
};

// Writes a text (in a colour); a failure is reported to logDrawFailure and drawing goes on.
void writeText(Surface& surface, LPoint at, const std::string& text);
void writeText(Surface& surface, LPoint at, const std::string& text, Colour colour);
void writeText(Surface& surface, const TextPlace& place, const std::string& text);

}  // namespace melvore
