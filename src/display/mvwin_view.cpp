/*
 * A scroll-area view of a CMvwinDoc on a white page. Sizes are kept in logical units, 1000 per
 * inch, and shown at 96 pixels per inch. The first paint runs startUp, which calls the handler,
 * checks the faces and sizes the scroll bars for the document's mode. Each paint fills a
 * PaintContext, paints the document, then compares the header extents against a snapshot from
 * before the paint and repaints any header area that grew. The accessible name and description are
 * refreshed whenever the view changes.
 */
#include "display/mvwin_view.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "display/paint_document.h"
#include "document/mvwin_doc.h"
#include "settings/settings_record.h"

namespace melvore {

namespace {

// A window maps 1000 logical units to 96 pixels; the DPI scaling is in the units already.
constexpr int kPixelsPerInch = 96;
// For example, toPixels(11000) = 11000 × 96 / 1000 = 1056 pixels.
constexpr int kUnitsPerInch = 1000;

int toPixels(int units) {
    return MulDiv(units, kPixelsPerInch, kUnitsPerInch);
}

// The view's chord size before the first draw.
constexpr int kFirstChordSize = 50;

// What a screen reader says of the view: its mode as the name, what it shows as description.
QString modeName(const CMvwinDoc& doc) {
    // The scratch pad is tested first, so it wins over the chord display flag.
    if (doc.scratchPadMode()) {
        return "Scratch pad";
    }
    return doc.chordDisplay() ? "Chord display" : "Fretboard";
}

QString contentDescription(const CMvwinDoc& doc) {
    if (doc.scratchPadMode()) {
        return QString("%1 chords").arg(doc.scratchPadCount());
    }
    if (doc.noteMask() == 0) {
        return "No chord";
    }
    const QString name = QString::fromStdString(doc.chordName());
    if (!doc.chordDisplay()) {
        return name;
    }
    if (doc.voicingCount() == 0) {
        return name + ", no chords";
    }
    // The page shown is counted from 1, so currentPage 0 reads as "page 1 of 3".
    return QString("%1, page %2 of %3, %4 chords")
        .arg(name)
        .arg(doc.currentPage() + 1)
        .arg(doc.pageCount())
        .arg(doc.voicingCount());
}

}  // namespace

CMvwinView::CMvwinView(CMvwinDoc& doc, SettingsRecord& settings, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_settings(settings) {
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // The screen's logical DPI is read here, and scaling is switched on for every later draw.
    m_dpi.readOnce(logicalDpiX(), logicalDpiY());
    m_dpi.enabled = true;
    // The scroll sizes start from a fixed chord size, because the document's frame unit is used
    // only once startUp runs.
    m_scrollSizes = initialScrollSizes(kFirstChordSize, m_dpi);
    applyScrollBars();
    describe();
}

void CMvwinView::setFirstPaintHandler(std::function<void()> handler) {
    m_firstPaintHandler = std::move(handler);
}

void CMvwinView::updateView() {
    m_dpi.enabled = true;
    refreshScrollSizes();
    viewport()->update();
    describe();
}

void CMvwinView::describe() {
    setAccessibleName(modeName(m_doc));
    setAccessibleDescription(contentDescription(m_doc));
}

void CMvwinView::startUp() {
    // The flag is cleared before the handler runs, so a paint that the handler sets off does not
    // start up again.
    m_firstPaint = false;
    if (m_firstPaintHandler) {
        m_firstPaintHandler();
    }
    // The faces are checked after the handler has let the document finish starting up.
    m_faces = checkFaces(m_settings, installedFaces());
    refreshScrollSizes();
    describe();
}

void CMvwinView::refreshScrollSizes() {
    const int u = m_doc.frameUnit();
    if (m_doc.scratchPadMode()) {
        // The scratch pad's height depends on whether titles stand on top of the frames.
        m_scrollSizes.total =
            scratchPadExtent(u, m_doc.scratchPadCount(), m_settings.chordTitleTop != 0, m_dpi);
    } else if (m_doc.chordDisplay()) {
        m_scrollSizes.total = chordDisplayExtent(u, m_doc.voicingCount(), m_dpi);
    } else {
        m_scrollSizes.total = fretboardExtent(u, m_dpi);
    }
    applyScrollBars();
}

void CMvwinView::applyScrollBars() {
    const QSize area = viewport()->size();
    const auto apply = [](QScrollBar* bar, int total, int line, int visible) {
        // The range runs to the page's pixel size minus the visible part, and never below 0. For
        // example, 1056 pixels in an 800-pixel viewport scroll up to 256. A single step is at
        // least one pixel.
        bar->setRange(0, std::max(0, toPixels(total) - visible));
        bar->setPageStep(visible);
        bar->setSingleStep(std::max(1, toPixels(line)));
    };
    apply(horizontalScrollBar(), m_scrollSizes.total.cx, m_scrollSizes.line.cx, area.width());
    apply(verticalScrollBar(), m_scrollSizes.total.cy, m_scrollSizes.line.cy, area.height());
}

QRect CMvwinView::toViewport(const LRect& rect) const {
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The rectangle is converted to pixels and moved by the scroll position, so it is in viewport
    // coordinates.
    return QRect(QPoint(toPixels(rect.left), toPixels(rect.top)) - scroll,
                 QPoint(toPixels(rect.right), toPixels(rect.bottom)) - scroll);
}

void CMvwinView::redrawGrownHeaders(const HeaderExtents& before) {
    // A longer header than any before may have been cut off by the area being repainted.
    const int u = m_doc.frameUnit();
    // The extents only grow while painting, so any difference means a wider or taller header than
    // before.
    if (!(m_headerExtents.chordName == before.chordName)) {
        viewport()->update(toViewport(headerArea(false, u, m_headerExtents.chordName, m_dpi)));
    }
    if (!(m_headerExtents.pageTitle == before.pageTitle)) {
        viewport()->update(toViewport(headerArea(true, u, m_headerExtents.pageTitle, m_dpi)));
    }
}

void CMvwinView::paintEvent(QPaintEvent*) {
    if (m_firstPaint) {
        startUp();
    }
    m_dpi.enabled = true;
    QPainter painter(viewport());
    // The extents are copied before painting, since the paint updates them through the context.
    const HeaderExtents before = m_headerExtents;
    const PaintContext context{
        .doc = m_doc,
        .settings = m_settings,
        .faces = m_faces,
        .dpi = m_dpi,
        .printing = false,
        .devicePixelsPerInch = kPixelsPerInch,
        .origin = QPointF(-horizontalScrollBar()->value(), -verticalScrollBar()->value()),
        .scratchPad = nullptr,
        .headerExtents = &m_headerExtents,
    };
    paintDocument(painter, context);
    painter.end();
    // The repaints of grown headers are requested only after the painter has ended, so they arrive
    // as later paint events.
    redrawGrownHeaders(before);
}

void CMvwinView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    applyScrollBars();
}

void CMvwinView::keyPressEvent(QKeyEvent* event) {
    // Page Up and Page Down move by the page size, half a screen of frames.
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_PageUp:
            // With the first chord size the page is 3000 units, half of 6000, so one press moves
            // 288 pixels.
            bar->setValue(bar->value() - toPixels(m_scrollSizes.page.cy));
            break;
        case Qt::Key_PageDown:
            bar->setValue(bar->value() + toPixels(m_scrollSizes.page.cy));
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

void CMvwinView::scrollContentsBy(int dx, int dy) {
    // Existing pixels are moved, and only the strip that is uncovered gets repainted.
    viewport()->scroll(dx, dy);
}

}  // namespace melvore
