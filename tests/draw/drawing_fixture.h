#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <string>
#include <vector>

#include "document/chord_document.h"
#include "document/recording_ui.h"
#include "draw/faces.h"
#include "draw/paint_context.h"
#include "draw/paint_document.h"
#include "settings/settings.h"

namespace melvore {

// A text drawn on a page, with its colour as "#rrggbb" and its left edge in pixels.
struct DrawnText {
    QString text;
    QString colour;
    int x;
};

QString svgOf(const PaintContext& context);
std::vector<DrawnText> textsIn(const QString& svg);

// A document whose window exists, drawn at 96 DPI.
struct Drawing {
    RecordingUi ui;
    Settings settings;
    ChordDocument doc{settings, ui};

    explicit Drawing(int chordsPerRow = 6, bool started = true) {
        settings.change([=](SettingsRecord& record) { record.setSizeMode(6 - chordsPerRow); });
        if (started) {
            doc.finishStartUp();
        }
    }

    PaintContext context() const { return PaintContext{.doc = doc, .settings = settings.record()}; }

    QImage image(QSize size = QSize(1056, 480)) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        paintDocument(painter, context(), doc.currentPage());
        return picture;
    }

    std::vector<DrawnText> texts() const { return textsIn(svgOf(context())); }
};

// The page the document shows drawn as SVG, whose text elements say what was written where in
// which colour.
inline QString svgOf(const PaintContext& context) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(1800, 1400));
    generator.setResolution(96);
    {
        QPainter painter(&generator);
        paintDocument(painter, context, context.doc.currentPage());
    }
    return QString::fromUtf8(buffer.data());
}

inline std::vector<DrawnText> textsIn(const QString& svg) {
    static const QRegularExpression textElement(
        "<text fill=\"(#[0-9a-f]{6})\"[^>]*? x=\"([-0-9.]+)\"[^>]*>([^<]*)</text>");
    std::vector<DrawnText> texts;
    for (const QRegularExpressionMatch& match : textElement.globalMatch(svg)) {
        texts.push_back(
            {match.captured(3), match.captured(1), qRound(match.captured(2).toDouble())});
    }
    return texts;
}

inline bool isWhite(QRgb pixel) {
    return pixel == qRgb(255, 255, 255);
}
inline bool isDark(QRgb pixel) {
    return qGray(pixel) < 96;
}

}  // namespace melvore
