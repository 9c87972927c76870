#include "shell/toolbar_icons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "resources/command_ids.h"

namespace melvore {

namespace {

const QColor kInk(0x2b, 0x31, 0x3a);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kRule(0x8f, 0xaa, 0xc8);
const QColor kBlue(0x25, 0x6d, 0xc9);
const QColor kBlueDark(0x17, 0x4a, 0x8f);
const QColor kGlass(0xdd, 0xec, 0xfb);
const QColor kSlate(0x3c, 0x4a, 0x5e);
const QColor kRed(0xd1, 0x36, 0x2f);
const QColor kGreen(0x2f, 0x9e, 0x4f);
const QColor kPad(0xff, 0xd8, 0x5c);
const QColor kPadRule(0xc2, 0x92, 0x2a);
const QColor kWood(0xb9, 0x7f, 0x48);
const QColor kWoodDark(0x6e, 0x44, 0x1f);
const QColor kRosewood(0x4f, 0x33, 0x22);
const QColor kFret(0xb4, 0xbc, 0xc6);
const QColor kBone(0xf3, 0xea, 0xd2);
const QColor kSteel(0x8d, 0x97, 0xa3);
const QColor kSteelLight(0xd5, 0xdb, 0xe2);

// Every icon is laid out on a grid of 16 x 15 units, the smallest image size. Coordinates
// snap to whole device pixels and line widths are whole pixels, so straight edges stay
// sharp at every size; only slanted and round edges are antialiased.
class IconCanvas {
public:
    IconCanvas(QPainter& painter, QSize pixels)
        : m_painter(painter),
          m_pixels(pixels),
          m_scaleX(pixels.width() / 16.0),
          m_scaleY(pixels.height() / 15.0) {}

    QPainter& painter() { return m_painter; }
    int width() const { return m_pixels.width(); }

    int x(double units) const { return static_cast<int>(std::lround(units * m_scaleX)); }
    int y(double units) const { return static_cast<int>(std::lround(units * m_scaleY)); }
    double scale() const { return std::min(m_scaleX, m_scaleY); }

    // Outlines, and the finer lines of grids and rules.
    int stroke() const { return std::max(1, static_cast<int>(scale() + 0.3)); }
    int thin() const { return std::max(1, static_cast<int>(scale() * 0.8 + 0.4)); }

    QRect rect(double left, double top, double right, double bottom) const {
        return {QPoint(x(left), y(top)), QPoint(x(right) - 1, y(bottom) - 1)};
    }

    void fill(const QRect& area, const QColor& colour) { m_painter.fillRect(area, colour); }

    // A filled box whose outline lies inside its edges.
    void box(const QRect& area, const QColor& inside, const QColor& outline) {
        const int s = stroke();
        fill(area, outline);
        fill(area.adjusted(s, s, -s, -s), inside);
    }

    void horizontalRule(double left, double right, double top, const QColor& colour) {
        fill(QRect(x(left), y(top), x(right) - x(left), thin()), colour);
    }

    // A point placed on a pixel centre when an odd pen width would otherwise straddle two.
    QPointF at(double unitsX, double unitsY, int penWidth) const {
        const double offset = penWidth % 2 == 1 ? 0.5 : 0.0;
        return {x(unitsX) + offset, y(unitsY) + offset};
    }

    QPointF exact(double unitsX, double unitsY) const {
        return {unitsX * m_scaleX, unitsY * m_scaleY};
    }

    void polygon(std::initializer_list<QPointF> units, const QColor& inside,
                 const QColor& outline = QColor()) {
        const int pen = outline.isValid() ? stroke() : 0;
        QPolygonF shape;
        for (const QPointF& point : units) {
            shape << (pen == 0 ? QPointF(x(point.x()), y(point.y()))
                               : at(point.x(), point.y(), pen));
        }
        m_painter.setPen(pen == 0
                             ? QPen(Qt::NoPen)
                             : QPen(outline, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.setBrush(inside);
        m_painter.drawPolygon(shape);
    }

    void line(QPointF from, QPointF to, const QColor& colour, double widthUnits,
              Qt::PenCapStyle cap = Qt::RoundCap) {
        m_painter.setPen(QPen(colour, std::max(1.0, widthUnits * scale()), Qt::SolidLine, cap));
        m_painter.drawLine(exact(from.x(), from.y()), exact(to.x(), to.y()));
    }

    void ellipse(QPointF centre, double radiusX, double radiusY, const QColor& inside,
                 const QColor& outline = QColor(), double outlineWidth = 0) {
        m_painter.setPen(outline.isValid() ? QPen(outline, outlineWidth) : QPen(Qt::NoPen));
        m_painter.setBrush(inside.isValid() ? QBrush(inside) : QBrush(Qt::NoBrush));
        m_painter.drawEllipse(exact(centre.x(), centre.y()), radiusX * m_scaleX,
                              radiusY * m_scaleY);
    }

    // n whole-pixel positions with equal whole-pixel steps, centred between two edges.
    std::vector<int> evenlySpaced(int count, int from, int to) const {
        const int step = (to - from) / (count - 1);
        const int start = from + (to - from - step * (count - 1)) / 2;
        std::vector<int> positions;
        for (int i = 0; i < count; ++i) {
            positions.push_back(start + i * step);
        }
        return positions;
    }

private:
    QPainter& m_painter;
    QSize m_pixels;
    double m_scaleX;
    double m_scaleY;
};

using DrawIcon = void (*)(IconCanvas&);

// The mirror image, for the pairs that point left and right.
template <DrawIcon draw>
void mirrored(IconCanvas& canvas) {
    canvas.painter().translate(canvas.width(), 0);
    canvas.painter().scale(-1, 1);
    draw(canvas);
}

void drawBack(IconCanvas& c) {
    c.polygon({{1, 7.5}, {7.5, 1}, {7.5, 5}, {15, 5}, {15, 10}, {7.5, 10}, {7.5, 14}}, kBlue,
              kBlueDark);
}

void drawFirstPage(IconCanvas& c) {
    c.fill(c.rect(2, 2, 4, 13), kSlate);
    c.polygon({{4.5, 7.5}, {13, 2}, {13, 13}}, kSlate);
}

void drawPreviousPage(IconCanvas& c) {
    c.polygon({{3.5, 7.5}, {12, 2}, {12, 13}}, kSlate);
}

void drawNotepad(IconCanvas& c, double left, double right) {
    c.box(c.rect(left, 2, right, 15), kPad, kInk);
    c.fill(c.rect(left, 1, right, 4), kInk);
    for (double ring = left + 2; ring + 1 < right; ring += 3) {
        c.fill(c.rect(ring, 2, ring + 1, 3), kSteelLight);
    }
    for (double rule : {6.5, 9.0, 11.5}) {
        c.horizontalRule(left + 2, right - 2, rule, kPadRule);
    }
}

void drawScratchPad(IconCanvas& c) {
    drawNotepad(c, 2, 14);
}

void drawCopyToScratchPad(IconCanvas& c) {
    drawNotepad(c, 1, 12);
    c.ellipse({11.5, 10.5}, 4, 4, kGreen, kPaper, c.stroke());
    c.fill(c.rect(9.5, 10, 13.5, 11), kPaper);
    c.fill(c.rect(11, 8.5, 12, 12.5), kPaper);
}

void drawCutFromScratchPad(IconCanvas& c) {
    c.polygon({{5.2, 9.6}, {12.6, 0.8}, {7.6, 8.8}, {6.7, 10.4}}, kSteelLight, kInk);
    c.polygon({{10.8, 9.6}, {3.4, 0.8}, {8.4, 8.8}, {9.3, 10.4}}, kSteelLight, kInk);
    c.ellipse({4.4, 11.6}, 2.4, 2.4, QColor(), kRed, 1.6 * c.scale());
    c.ellipse({11.6, 11.6}, 2.4, 2.4, QColor(), kRed, 1.6 * c.scale());
    c.ellipse({8, 7.2}, 0.8, 0.8, kInk);
}

void drawCopyToClipboard(IconCanvas& c) {
    c.box(c.rect(2, 2, 14, 15), kWood, kWoodDark);
    c.fill(c.rect(4, 4, 12, 14), kPaper);
    for (double rule : {7.0, 9.0, 11.0}) {
        c.horizontalRule(5, 11, rule, kRule);
    }
    c.box(c.rect(5, 0, 11, 4), kSteelLight, kInk);
}

void drawClear(IconCanvas& c) {
    c.line({3.5, 3}, {12.5, 12}, kRed, 2.6, Qt::FlatCap);
    c.line({12.5, 3}, {3.5, 12}, kRed, 2.6, Qt::FlatCap);
}

void drawChordDirectory(IconCanvas& c) {
    const int lineWidth = c.thin();
    const std::vector<int> strings = c.evenlySpaced(6, c.x(2.5), c.x(13.5));
    const int top = c.y(1);
    const int nut = 2 * c.stroke();
    const std::vector<int> frets = c.evenlySpaced(4, top + nut - lineWidth, c.y(14) - lineWidth);
    const int left = strings.front();
    const int right = strings.back() + lineWidth;
    for (int fret : frets) {
        c.fill(QRect(left, fret, right - left, lineWidth), kSteel);
    }
    for (int string : strings) {
        c.fill(QRect(string, top, lineWidth, frets.back() + lineWidth - top), kSteel);
    }
    c.fill(QRect(left, top, right - left, nut), kInk);
    // The C major shape: 5th string at fret 3, 4th at fret 2, 2nd at fret 1.
    const double radius = 1.6 * c.scale();
    for (auto [string, fret] : {std::pair{1, 3}, {2, 2}, {4, 1}}) {
        const double centreX = strings[string] + lineWidth / 2.0;
        const double centreY = (frets[fret - 1] + frets[fret] + lineWidth) / 2.0;
        c.painter().setPen(Qt::NoPen);
        c.painter().setBrush(kBlueDark);
        c.painter().drawEllipse(QPointF(centreX, centreY), radius, radius);
    }
}

void drawFretboard(IconCanvas& c) {
    const int top = c.y(3);
    const int bottom = c.y(12);
    const int nut = c.x(2.5);
    c.fill(QRect(0, c.y(2), nut, c.y(13) - c.y(2)), kWood);
    c.fill(QRect(nut, top, c.width() - nut, bottom - top), kRosewood);
    c.fill(QRect(nut, top, c.thin(), bottom - top), kBone);
    // Frets close up towards the body as on a real neck.
    const double scaleLength = 50;
    for (int fret = 1; fret <= 6; ++fret) {
        const double at = 2.5 + scaleLength * (1 - std::pow(2.0, -fret / 12.0));
        c.fill(QRect(c.x(at), top, c.thin(), bottom - top), kFret);
    }
    const int string = std::max(1, c.thin() / 2);
    for (int at : c.evenlySpaced(4, top + c.thin(), bottom - c.thin() - string)) {
        c.fill(QRect(nut, at, c.width() - nut, string), kBone);
    }
}

void drawReducedSpan(IconCanvas& c) {
    for (double fret : {1.0, 5.0, 10.0, 14.0}) {
        c.fill(QRect(c.x(fret), c.y(1), c.thin(), c.y(8) - c.y(1)), kSteel);
    }
    for (double string : {2.0, 4.5, 7.0}) {
        c.horizontalRule(0.5, 15.5, string, kInk);
    }
    const int bar = c.stroke() + (c.scale() > 1.5 ? 1 : 0);
    c.fill(QRect(c.x(5), c.y(9.5), bar, c.y(14) - c.y(9.5)), kBlue);
    c.fill(QRect(c.x(10), c.y(9.5), bar, c.y(14) - c.y(9.5)), kBlue);
    c.fill(QRect(c.x(5), c.y(11.5), c.x(10) - c.x(5) + bar, bar), kBlue);
    c.polygon({{4, 12}, {1, 9.5}, {1, 14.5}}, kBlue);
    c.polygon({{12, 12}, {15, 9.5}, {15, 14.5}}, kBlue);
}

void drawPrint(IconCanvas& c) {
    c.box(c.rect(4, 1, 12, 7), kPaper, kInk);
    c.box(c.rect(1, 6, 15, 12), kSteelLight, kInk);
    c.fill(c.rect(2, 10, 14, 11), kSteel);
    c.fill(c.rect(11.5, 7.5, 13, 8.5), kGreen);
    c.box(c.rect(4, 10, 12, 15), kPaper, kInk);
    c.horizontalRule(5.5, 10.5, 12.5, kRule);
}

void drawMagnifier(IconCanvas& c, QPointF centre, double radius, QPointF handleEnd) {
    const double toHandle =
        radius / std::hypot(handleEnd.x() - centre.x(), handleEnd.y() - centre.y());
    const QPointF rim = centre + (handleEnd - centre) * toHandle;
    c.line(rim, handleEnd, kInk, 2.2, Qt::RoundCap);
    c.ellipse(centre, radius, radius, kGlass, kInk, 1.3 * c.scale());
}

void drawPrintPreview(IconCanvas& c) {
    c.polygon({{2, 1}, {9, 1}, {12, 4}, {12, 14}, {2, 14}}, kPaper, kInk);
    for (double rule : {4.5, 6.5, 8.5}) {
        c.horizontalRule(4, 8, rule, kRule);
    }
    drawMagnifier(c, {9.8, 9.3}, 3.2, {14.8, 14.2});
}

void drawMelvore(IconCanvas& c) {
    drawMagnifier(c, {6.6, 6.2}, 5.2, {14.8, 14.2});
    c.painter().save();
    c.painter().translate(c.exact(5.4, 8.6));
    c.painter().rotate(-22);
    c.painter().setPen(Qt::NoPen);
    c.painter().setBrush(kBlue);
    c.painter().drawEllipse(QPointF(0, 0), 1.9 * c.scale(), 1.35 * c.scale());
    c.painter().restore();
    c.line({7.0, 8.2}, {7.0, 2.9}, kBlue, 1.0, Qt::FlatCap);
    c.line({7.0, 3.2}, {9.2, 5.4}, kBlue, 1.0, Qt::RoundCap);
}

void drawAbout(IconCanvas& c) {
    c.ellipse({8, 7.5}, 7, 7, kBlue);
    c.fill(c.rect(7, 3, 9, 5), kPaper);
    c.fill(c.rect(7, 6, 9, 12), kPaper);
}

void drawContextHelp(IconCanvas& c) {
    // Stepped edges, as a screen pointer has.
    c.painter().setRenderHint(QPainter::Antialiasing, false);
    c.polygon({{1, 1}, {1, 12.5}, {3.6, 10}, {5.4, 14}, {7.8, 13}, {6, 9}, {9.2, 9}}, kPaper, kInk);
    c.painter().setRenderHint(QPainter::Antialiasing);
    QPainterPath hook;
    const QPointF centre = c.exact(12.2, 4);
    const double radiusX = 2.3 * c.scale();
    const double radiusY = 2.3 * c.scale();
    hook.arcMoveTo(QRectF(centre.x() - radiusX, centre.y() - radiusY, 2 * radiusX, 2 * radiusY),
                   160);
    hook.arcTo(QRectF(centre.x() - radiusX, centre.y() - radiusY, 2 * radiusX, 2 * radiusY), 160,
               -230);
    hook.lineTo(c.exact(12.2, 8.2));
    c.painter().setPen(QPen(kBlue, 1.7 * c.scale(), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    c.painter().setBrush(Qt::NoBrush);
    c.painter().drawPath(hook);
    c.ellipse({12.2, 11}, 1.1, 1.1, kBlue);
}

struct IconDrawing {
    int command;
    DrawIcon draw;
};

constexpr IconDrawing kDrawings[] = {
    {cmd::kBack, drawBack},
    {cmd::kForward, mirrored<drawBack>},
    {cmd::kMelvore, drawMelvore},
    {cmd::kChordDirectory, drawChordDirectory},
    {cmd::kFretboard, drawFretboard},
    {cmd::kScratchPad, drawScratchPad},
    {cmd::kReducedSpan, drawReducedSpan},
    {cmd::kCutFromScratchPad, drawCutFromScratchPad},
    {cmd::kCopyToScratchPad, drawCopyToScratchPad},
    {cmd::kCopy, drawCopyToClipboard},
    {cmd::kClear, drawClear},
    {cmd::kPrint, drawPrint},
    {cmd::kPrintPreview, drawPrintPreview},
    {cmd::kFirstPage, drawFirstPage},
    {cmd::kPreviousPage, drawPreviousPage},
    {cmd::kNextPage, mirrored<drawPreviousPage>},
    {cmd::kLastPage, mirrored<drawFirstPage>},
    {cmd::kAbout, drawAbout},
    {cmd::kContextHelp, drawContextHelp},
};

QPixmap render(DrawIcon draw, QSize imageSize, int ratio) {
    QPixmap pixmap(imageSize * ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        IconCanvas canvas(painter, pixmap.size());
        draw(canvas);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

QIcon toolbarIcon(int command, QSize imageSize) {
    const auto found =
        std::find_if(std::begin(kDrawings), std::end(kDrawings),
                     [command](const IconDrawing& d) { return d.command == command; });
    if (found == std::end(kDrawings) || imageSize.isEmpty()) {
        return {};
    }
    QIcon icon;
    icon.addPixmap(render(found->draw, imageSize, 1));
    icon.addPixmap(render(found->draw, imageSize, 2));
    return icon;
}

}  // namespace melvore
