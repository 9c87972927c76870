/*
 * Runs the render command: parses the chord and drawing options, picks the file format from the
 * output name's extension, chooses the chord in a drawing document and paints one page, or the
 * fretboard, into PNG, SVG or PDF bytes in memory. The page number is checked only once the chord
 * is chosen, because the page count depends on its fingerings. Empty bytes stand for a failed
 * drawing and go to writeDrawnFile like any others.
 */
#include "cli_drawing/render_command.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "cli/chord_request.h"
#include "cli/write_failure.h"
#include "cli_drawing/drawing_document.h"
#include "cli_drawing/gui_application.h"
#include "document/chord_document.h"
#include "draw/document_pdf.h"
#include "draw/paint_context.h"
#include "draw/paint_document.h"
#include "platform/proven_write.h"

namespace melvore::cli {

namespace {

enum class Format { Png, Svg, Pdf };

struct RenderRequest {
    ChordRequest chord;
    DrawingOptions drawing;
    std::string page = "1";  // checked once the chord's pages are known
    bool fretboard = false;
    std::string output;
    Format format = Format::Png;
};

// Compares the text after the last dot, lowercased: "Out.PNG" gives Png, while "out" with no dot
// gives an empty extension and a usage error.
Format formatOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png") {
        return Format::Png;
    }
    if (extension == "svg") {
        return Format::Svg;
    }
    if (extension == "pdf") {
        return Format::Pdf;
    }
    throw UsageError("-o needs a file ending in .png, .svg or .pdf, not '" + path + "'");
}

RenderRequest parseRequest(Arguments& arguments) {
    RenderRequest request;
    request.chord.takesSymbol = true;
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        if (request.chord.takeOption(word, arguments) ||
            request.drawing.takeOption(word, arguments)) {
            continue;
        }
        if (word == "--page") {
            request.page = arguments.valueOf(word);
        } else if (word == "--fretboard") {
            request.fretboard = true;
        } else if (word == "-o") {
            request.output = arguments.valueOf(word);
            // The format is fixed as each -o is read, so a bad extension fails during parsing; a
            // later -o overrides an earlier one.
            request.format = formatOf(request.output);
        } else {
            throw UsageError("unknown argument '" + word + "' for render");
        }
    }
    request.chord.requireOneChord("render");
    if (request.output.empty()) {
        throw UsageError("render needs an output file: -o FILE.png|FILE.svg|FILE.pdf");
    }
    return request;
}

// Paints the page on `device`; false when the painter cannot begin.
bool paintOn(QPaintDevice& device, const QRectF& area, const PaintContext& context, int page) {
    QPainter painter(&device);
    if (!painter.isActive()) {
        return false;
    }
    // A Format_RGB32 image starts with undefined pixels and the SVG has no background, so the area
    // is filled white before the page is painted.
    painter.fillRect(area, Qt::white);
    paintDocument(painter, context, page);
    return painter.end();
}

// The file's bytes: page `page` (from 0) of the chord display, or the fretboard. Empty when
// the drawing failed.
QByteArray drawnFile(Format format, const PaintContext& context, int page) {
    const QSize size = documentPixelSize(context);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
        case Format::Png: {
            QImage image(size, QImage::Format_RGB32);
            // Converts pixels per inch to pixels per metre, rounded: at 96 per inch, 96 / 0.0254 =
            // 3779.53, and adding 0.5 before truncating gives 3780.
            const int dotsPerMeter = static_cast<int>(kReferencePixelsPerInch / 0.0254 + 0.5);
            image.setDotsPerMeterX(dotsPerMeter);
            image.setDotsPerMeterY(dotsPerMeter);
            if (!paintOn(image, image.rect(), context, page) || !image.save(&buffer, "PNG")) {
                return {};
            }
            return bytes;
        }
        case Format::Svg: {
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            generator.setSize(size);
            // A view box equal to the pixel size makes one SVG unit one drawn pixel.
            generator.setViewBox(QRect(QPoint(0, 0), size));
            generator.setResolution(kReferencePixelsPerInch);
            generator.setTitle(QString::fromStdString(context.doc.chordName()));
            if (!paintOn(generator, QRectF(QPointF(0, 0), size), context, page)) {
                return {};
            }
            return bytes;
        }
        case Format::Pdf:
            // PDF bytes come from documentPdf, not from the buffer, which stays empty in this
            // case.
            return documentPdf(context, page);
    }
    return {};
}

}  // namespace

void runRender(Arguments& arguments, std::ostream&, std::ostream& err) {
    const RenderRequest request = parseRequest(arguments);
    const std::unique_ptr<QGuiApplication> application = guiApplication();

    DrawingDocument drawing(request.drawing, err);
    ChordDocument& doc = drawing.doc();
    chooseChord(doc, drawing.settings(), request.chord);
    // With --fretboard the value of --page is not consulted, and the first page (index 0) is
    // drawn.
    int page = 1;
    if (request.fretboard) {
        doc.toggleFretboard();
    } else {
        // A chord without fingerings still has its one, empty page.
        page = parseNumber(request.page, 1, std::max(1, doc.pageCount()), "--page");
    }
    // drawnFile counts pages from 0 and the command line from 1: "--page 2" draws index 1.
    const QByteArray bytes = drawnFile(request.format, drawing.paintContext(), page - 1);
    if (const Result<void> written = writeDrawnFile(request.output, bytes); !written) {
        throw CommandFailed(cannotWrite(request.output, written.error()));
    }
}

}  // namespace melvore::cli
