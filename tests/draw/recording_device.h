#pragma once

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>
#include <vector>

namespace melvore {

// A paint device that draws nothing and keeps, in device pixels, the cell of every text
// (its advance across, ascent and descent down), the rectangle of every ellipse and every
// line with its pen's width: what a test needs to see whether one text runs into another or
// into a ring, and where the lines stand.
struct Recording {
    struct Text {
        QString text;
        QRectF cell;
        bool mirrored = false;  // drawn through a transform that turns it round
        QColor colour;          // the pen's, which text is drawn in
    };
    struct Line {
        QLineF line;
        qreal penWidth = 0;
    };

    std::vector<Text> texts;
    std::vector<QRectF> ellipses;
    std::vector<Line> lines;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(int dpi = 96) : m_dpi(dpi), m_engine(*this) {}

    Recording recording;

    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&m_engine); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight:
                return 40 * m_dpi;
            case PdmWidthMM:
            case PdmHeightMM:
                return 1016;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return m_dpi;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 0x7FFFFFFF;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(RecordingDevice& device) : QPaintEngine(AllFeatures), m_device(device) {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& changed) override {
            if ((changed.state() & DirtyTransform) != 0) {
                m_transform = changed.transform();
            }
            if ((changed.state() & DirtyPen) != 0) {
                m_penWidth = changed.pen().widthF();
                m_penColour = changed.pen().color();
            }
        }
        void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
            const QRectF cell(baseline.x(), baseline.y() - item.ascent(), item.width(),
                              item.ascent() + item.descent());
            m_device.recording.texts.push_back(
                {item.text(), m_transform.mapRect(cell), m_transform.m11() < 0, m_penColour});
        }
        void drawEllipse(const QRectF& rect) override {
            m_device.recording.ellipses.push_back(m_transform.mapRect(rect));
        }
        void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i) {
                m_device.recording.lines.push_back({m_transform.map(lines[i]), m_penWidth});
            }
        }
        void drawLines(const QLine* lines, int count) override {
            for (int i = 0; i < count; ++i) {
                const QLineF line(lines[i]);
                drawLines(&line, 1);
            }
        }
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    private:
        RecordingDevice& m_device;
        QTransform m_transform;
        qreal m_penWidth = 0;
        QColor m_penColour;
    };

    int m_dpi;
    Engine m_engine;
};

}  // namespace melvore
