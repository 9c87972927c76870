/*
 * A read-only scrolling view of a ChordDocument. It paints nothing until the document has started
 * up, then paints at the device pixel ratio, draws the mark on top and repaints headers that grew.
 * It emits firstPainted after its first paint. Extents, header areas and hit tests all use the
 * same screen scale, so the scroll bars, repaints and clicks agree with the picture. Clicks on
 * frames become playRequested, and the header band's menu asks for an unnamed chord to be added to
 * the user directory.
 */
#include "display/page_view.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "document/chord_document.h"
#include "document/document_extent.h"
#include "draw/paint_document.h"
#include "layout/frame_hit_test.h"
#include "layout/header_band.h"
#include "resources/strings.h"
#include "settings/settings.h"

namespace melvore {

namespace {

// A window maps 1000 logical units to 96 pixels; the DPI scaling is in the units already.
int toPixels(int units) {
    // For example, 11000 units come to 1056 pixels at 96 per inch.
    return scaleRounded(units, kReferencePixelsPerInch, kScreenUnitsPerInch);
}

// The view's chord size before the first draw.
constexpr int kFirstChordSize = 50;

// What a screen reader says of the view: its mode as the name, what it shows as description.
QString modeName(const ChordDocument& doc) {
    if (doc.scratchPadMode()) {
        return PageView::tr("Scratch pad");
    }
    return doc.chordDisplay() ? PageView::tr("Chord display") : PageView::tr("Fretboard");
}

QString shownContents(const ChordDocument& doc) {
    if (doc.scratchPadMode()) {
        return PageView::tr("%1 chords").arg(doc.scratchPad().count());
    }
    if (doc.noteMask() == 0) {
        return PageView::tr("No chord");
    }
    const QString name = QString::fromStdString(doc.chordName());
    if (!doc.chordDisplay()) {
        return name;
    }
    if (doc.voicingCount() == 0) {
        return PageView::tr("%1, no chords").arg(name);
    }
    return PageView::tr("%1, page %2 of %3, %4 chords")
        .arg(name)
        .arg(doc.currentPage() + 1)
        .arg(doc.pageCount())
        .arg(doc.voicingCount());
}

QString contentDescription(const ChordDocument& doc) {
    if (!doc.somethingMarked()) {
        return shownContents(doc);
    }
    // The mark count is appended after the usual description, for example "C, page 1 of 2, 8
    // chords, 3 marked".
    return PageView::tr("%1, %2 marked")
        .arg(shownContents(doc))
        .arg(doc.markedFrames().positions.size());
}

}  // namespace

PageView::PageView(const ChordDocument& doc, Settings& settings, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_settings(settings), m_headerMenu(new QMenu(this)) {
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    m_dpi.readOnce(logicalDpiX(), logicalDpiY());
    m_scrollSizes = initialScrollSizes(kFirstChordSize, screenScale());
    m_headerMenu->setObjectName("headerMenu");
    // The menu's only action emits addChordRequested, and the owner of the view does the adding.
    m_headerMenu->addAction(QString::fromStdString(translated(kTextAddChordToUserDirectory)), this,
                            &PageView::addChordRequested);
    applyScrollBars();
    describe();
}

ScreenDpi PageView::screenScale() const {
    return drawingScale(m_dpi, false);
}

void PageView::updateView(Change changes) {
    refreshScrollSizes();
    // The scroll position is reset to the top left only when the chord or the page changed. Other
    // changes keep it.
    if (any(changes, Change::Chord | Change::Page)) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    viewport()->update();
    describe();
}

void PageView::describe() {
    setAccessibleName(modeName(m_doc));
    setAccessibleDescription(contentDescription(m_doc));
}

void PageView::startUp() {
    const std::vector<std::string> installed = installedFaces();
    // The check runs inside a settings change, since it is handed the record and may alter it.
    m_settings.change([&](SettingsRecord& record) { m_faces = checkFaces(record, installed); });
    refreshScrollSizes();
    describe();
}

void PageView::refreshScrollSizes() {
    // documentExtent picks the extent for the document's current mode.
    m_scrollSizes.total = documentExtent(m_doc, m_settings.record(), screenScale());
    applyScrollBars();
}

void PageView::applyScrollBars() {
    const QSize area = viewport()->size();
    const auto apply = [](QScrollBar* bar, int total, int line, int visible) {
        bar->setRange(0, std::max(0, toPixels(total) - visible));
        bar->setPageStep(visible);
        bar->setSingleStep(std::max(1, toPixels(line)));
    };
    apply(horizontalScrollBar(), m_scrollSizes.total.cx, m_scrollSizes.line.cx, area.width());
    apply(verticalScrollBar(), m_scrollSizes.total.cy, m_scrollSizes.line.cy, area.height());
}

QRect PageView::toViewport(const LRect& deviceRect, double ratio) const {
    // The rectangle is in units of device pixels; the viewport counts its own pixels.
    const QRectF device(QPointF(toPixels(deviceRect.left), toPixels(deviceRect.top)),
                        QPointF(toPixels(deviceRect.right), toPixels(deviceRect.bottom)));
    // Device pixels are divided by the ratio. At ratio 2 a 200-pixel edge lands at 100, and the
    // aligned rectangle rounds outward so that fractional edges stay covered.
    const QRectF pixels(device.topLeft() / ratio, device.bottomRight() / ratio);
    return pixels.toAlignedRect().translated(-scrollPosition());
}

void PageView::redrawGrownHeaders(const HeaderExtents& before, double ratio) {
    // A longer header than any before may have been cut off by the area being repainted.
    const int u = m_doc.frameUnit();
    // The header area is measured at device-pixel scale, as the paint drew it.
    const ScreenDpi device = atDevicePixels(screenScale(), ratio);
    if (!(m_headerExtents.chordName == before.chordName)) {
        viewport()->update(
            toViewport(headerArea(false, u, m_headerExtents.chordName, device), ratio));
    }
    if (!(m_headerExtents.pageTitle == before.pageTitle)) {
        viewport()->update(
            toViewport(headerArea(true, u, m_headerExtents.pageTitle, device), ratio));
    }
}

PaintContext PageView::screenContext() const {
    return {
        .doc = m_doc,
        .settings = m_settings.record(),
        .faces = m_faces,
        .screen = m_dpi,
        .printing = false,
    };
}

void PageView::paintEvent(QPaintEvent*) {
    // Nothing is drawn before the document has started up.
    if (!m_doc.startedUp()) {
        return;
    }
    QPainter painter(viewport());
    const HeaderExtents before = m_headerExtents;
    PaintContext context = screenContext();
    // The negative scroll position shifts the page, so the visible part lands at the viewport's
    // corner.
    context.origin = -QPointF(scrollPosition());
    context.headerExtents = &m_headerExtents;
    const double ratio = viewport()->devicePixelRatioF();
    // The document is drawn at the viewport's device pixel ratio, so it stays sharp on high-DPI
    // screens.
    paintAtDevicePixels(painter, context, m_doc.currentPage(), ratio);
    // The mark is drawn after the document, so it lies on top of the frames.
    paintMark(painter);
    painter.end();
    redrawGrownHeaders(before, ratio);
    // firstPainted is emitted once, and only after a paint that actually drew the document.
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    applyScrollBars();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    // Marking keys come before the menu and paging keys.
    if (markByKey(*event)) {
        return;
    }
    // The menu key and Shift+F10 open the header band's menu, at the top of the view.
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (event->key() == Qt::Key_Menu || shiftF10) {
        // The keyboard event carries reason Keyboard, so contextMenuEvent skips the band test and
        // opens the menu near the top left.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                    viewport()->mapToGlobal(QPoint(1, 1)));
        contextMenuEvent(&menuEvent);
        return;
    }
    // Page Up and Page Down move by the page size, half a screen of frames.
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_PageUp:
            bar->setValue(bar->value() - toPixels(m_scrollSizes.page.cy));
            break;
        case Qt::Key_PageDown:
            bar->setValue(bar->value() + toPixels(m_scrollSizes.page.cy));
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

// A chord without a name can be filed under one of the user's from the header band.
void PageView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is offered only outside the scratch pad, and only when the chord name is the
    // no-chord text.
    if (m_doc.scratchPadMode() || m_doc.chordName() != kTextNoChordIdFound) {
        return;
    }
    // The viewport position plus the scroll gives the point on the page, which the band test
    // measures.
    const QPoint pixel = event->pos() + scrollPosition();
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    if (byKeyboard || inHeaderBand({pixel.x(), pixel.y()}, screenScale(), m_doc.frameUnit())) {
        m_headerMenu->popup(event->globalPos());
    }
}

bool PageView::playFrameAt(QPoint pixel, bool rightButton) {
    const bool scratchPad = m_doc.scratchPadMode();
    const int count = scratchPad ? m_doc.scratchPad().count() : m_doc.voicingCount();
    // Frames can be played only on the chord display, after start-up, when it has frames.
    if (!m_doc.startedUp() || !m_doc.chordDisplay() || count == 0) {
        return false;
    }
    const QPoint page = pixel + scrollPosition();
    const FrameHitQuery query{
        .page = scratchPad ? 0 : m_doc.currentPage(),
        .entryCount = m_doc.scratchPad().count(),
        .scratchPad = scratchPad,
        .wantZone = true,
        .rightButton = rightButton,
    };
    const std::optional<FrameHit> hit = hitTestFrame(
        windowPixelToLogical({page.x(), page.y()}, screenScale()), m_doc.shownPageLayout(), query);
    // A hit past the last frame, such as an empty cell in a short last row, plays nothing.
    if (!hit || hit->index >= count) {
        return false;
    }
    // True tells the caller that the click was used.
    emit playRequested(hit->index, rightButton, hit->zone);
    return true;
}

void PageView::scrollContentsBy(int dx, int dy) {
    // Existing pixels are moved, and only the strip that is uncovered gets repainted.
    viewport()->scroll(dx, dy);
}

}  // namespace melvore
