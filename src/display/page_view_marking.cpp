// Marking in the view: the rubber band, the inverted mark, dragging a marked block of scratch
// pad entries, the double click above an entry, marking by keyboard and the mark's picture.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "display/page_view.h"
#include "document/chord_document.h"
#include "draw/area_image.h"
#include "layout/frame_hit_test.h"
#include "settings/settings.h"

namespace melvore {

namespace {

// Converts a rect whose right and bottom lie one past its last pixel into a QRect, whose two-point
// form counts both corners in: {0, 0, 10, 5} gives 10 by 5 pixels rather than 11 by 6.
QRect toQRect(const LRect& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom))
        .adjusted(0, 0, -1, -1);
}

// Edges do not count, so a press on the mark's border starts a new rubber band instead of a drag.
bool strictlyInside(const LRect& rect, QPoint point) {
    return point.x() > rect.left && point.x() < rect.right && point.y() > rect.top &&
           point.y() < rect.bottom;
}

// Converts a length in screen units into reference pixels by the ratio of the two per-inch
// constants, rounded.
int toPixels(int units) {
    return scaleRounded(units, kReferencePixelsPerInch, kScreenUnitsPerInch);
}

}  // namespace

// The scroll bars' values are the page pixel at the viewport's top left, so adding them turns
// viewport points into page points.
QPoint PageView::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// Normalised so a band drawn up or to the left still has positive width and height.
QRect PageView::bandRect() const {
    return QRect(m_bandStart, m_bandEnd).normalized();
}

// Difference with white inverts what lies beneath, so the mark stays visible over any drawing. The
// translation lets a mark kept in page pixels be drawn in viewport coordinates, and save and
// restore keep the composition mode out of later drawing.
void PageView::paintMark(QPainter& painter) const {
    if (!m_doc.somethingMarked() && !m_tracking) {
        return;
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.translate(-scrollPosition());
    if (m_doc.somethingMarked()) {
        painter.fillRect(toQRect(m_doc.markRect()), Qt::white);
    }
    if (m_tracking) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(bandRect());
    }
    painter.restore();
}

void PageView::mousePressEvent(QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    // The right button plays even before start-up and never touches the mark.
    if (event->button() == Qt::RightButton) {
        playFrameAt(pixel, true);
    } else if (event->button() == Qt::LeftButton && m_doc.startedUp()) {
        const QPoint page = pixel + scrollPosition();
        // A press inside the mark begins a drag and skips the base class. Any other left press
        // drops the mark and then plays the frame under it; only where no frame lies does a band
        // start.
        if (m_doc.somethingMarked() && strictlyInside(m_doc.markRect(), page)) {
            m_dragging = true;
            viewport()->setCursor(Qt::DragMoveCursor);
            return;
        }
        if (m_doc.somethingMarked()) {
            emit markChanged({});
        }
        if (!playFrameAt(pixel, false)) {
            m_tracking = true;
            m_bandStart = m_bandEnd = page;
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    if (m_tracking) {
        const QRect before = bandRect();
        m_bandEnd = event->position().toPoint() + scrollPosition();
        // Only the union of the old and new bands is repainted, grown by a pixel for the dotted
        // line and shifted back to viewport coordinates.
        viewport()->update(
            before.united(bandRect()).adjusted(-1, -1, 1, 1).translated(-scrollPosition()));
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (m_tracking) {
            m_tracking = false;
            m_bandEnd = event->position().toPoint() + scrollPosition();
            // The whole viewport is repainted so the dotted band disappears; the corners go out as
            // pressed and released, unsorted.
            viewport()->update();
            emit markChanged({m_bandStart.x(), m_bandStart.y(), m_bandEnd.x(), m_bandEnd.y()});
        } else if (m_dragging) {
            m_dragging = false;
            viewport()->unsetCursor();
            dropAt(event->position().toPoint());
        }
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void PageView::dropAt(QPoint pixel) {
    const bool scratchPad = m_doc.scratchPadMode();
    const FrameHitQuery query{.entryCount = m_doc.scratchPad().count(), .scratchPad = scratchPad};
    const QPoint page = pixel + scrollPosition();
    const std::optional<FrameHit> hit = hitTestFrame(
        windowPixelToLogical({page.x(), page.y()}, screenScale()), m_doc.shownPageLayout(), query);
    // Outside the scratch pad, or off every frame, the target is -1.
    emit dropRequested(scratchPad && hit ? hit->index : -1);
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_doc.startedUp() && m_doc.scratchPadMode()) {
        const QPoint page = event->position().toPoint() + scrollPosition();
        const FrameHitQuery query{
            .entryCount = m_doc.scratchPad().count(), .scratchPad = true, .doubleClick = true};
        const std::optional<FrameHit> hit =
            hitTestFrame(windowPixelToLogical({page.x(), page.y()}, screenScale()),
                         m_doc.shownPageLayout(), query);
        // The hit may be the cell after the last entry, which has no attributes, so it falls
        // through to a press.
        if (hit && hit->index < m_doc.scratchPad().count()) {
            emit attributesRequested(hit->index);
            return;
        }
    }
    // Anywhere else the second press of a double click is a press like the first.
    mousePressEvent(event);
}

bool PageView::markByKey(const QKeyEvent& event) {
    if (!m_doc.startedUp() || (!m_doc.scratchPadMode() && !m_doc.chordDisplay())) {
        return false;
    }
    // The keypad modifier is ignored so the keypad's arrows and Home and End act like the main
    // ones.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_A && modifiers == Qt::ControlModifier) {
        const LSize total = m_scrollSizes.total;
        // Ctrl+A marks the whole page, its total scroll size turned into pixels.
        emit markChanged({0, 0, toPixels(total.cx), toPixels(total.cy)});
        return true;
    }
    // Without a mouse, a marked block of entries moves to the start or the end of the pad.
    const bool home = event.key() == Qt::Key_Home;
    if ((home || event.key() == Qt::Key_End) && modifiers == Qt::AltModifier &&
        m_doc.scratchPadMode() && m_doc.somethingMarked()) {
        emit dropRequested(home ? 0 : m_doc.scratchPad().count());
        return true;
    }
    int rowStep = 0;
    int columnStep = 0;
    switch (event.key()) {
        case Qt::Key_Left:
            columnStep = -1;
            break;
        case Qt::Key_Right:
            columnStep = 1;
            break;
        case Qt::Key_Up:
            rowStep = -1;
            break;
        case Qt::Key_Down:
            rowStep = 1;
            break;
        default:
            return false;
    }
    // Shift alone moves the block and Shift with Ctrl grows it; other modifier sets are left to
    // the caller.
    const bool grow = modifiers == (Qt::ShiftModifier | Qt::ControlModifier);
    if (modifiers != Qt::ShiftModifier && !grow) {
        return false;
    }
    const bool scratchPad = m_doc.scratchPadMode();
    const PageLayout layout = m_doc.shownPageLayout();
    const int chords = scratchPad ? m_doc.scratchPad().count()
                                  : (m_doc.voicingCount() == 0 ? 0 : m_doc.chordsOnPage());
    if (chords == 0) {
        // With no frames to mark, the key is still taken and nothing changes.
        return true;
    }
    const int n = layout.chordsPerRow;
    const ScreenDpi scale = screenScale();
    // A mark the keyboard did not make starts again at the first frame.
    const bool keyMark =
        m_doc.markRect() == normalisedMark(frameBlockMark(m_keyBlock, layout, scale));
    // Rows are rounded up and columns are capped at the chord count: 10 chords at 4 per row give 3
    // rows and 4 columns.
    m_keyBlock = keyMark ? stepFrameBlock(m_keyBlock, rowStep, columnStep, grow,
                                          (chords + n - 1) / n, std::min(chords, n))
                         : FrameBlock{};
    const LRect mark = frameBlockMark(m_keyBlock, layout, scale);
    emit markChanged(mark);
    scrollIntoView(toQRect(mark));
    return true;
}

void PageView::scrollIntoView(const QRect& page) {
    const auto fit = [](QScrollBar* bar, int start, int end, int visible) {
        // The end is fitted first and the start last, so a rect larger than the viewport shows its
        // top left. With 100 pixels visible at value 0, a rect from 150 to 300 (end 301) first
        // sets 201, then 150.
        if (end > bar->value() + visible) {
            bar->setValue(end - visible);
        }
        if (start < bar->value()) {
            bar->setValue(start);
        }
    };
    fit(horizontalScrollBar(), page.left(), page.right() + 1, viewport()->width());
    fit(verticalScrollBar(), page.top(), page.bottom() + 1, viewport()->height());
}

QImage PageView::markedAreaImage() const {
    if (!m_doc.somethingMarked()) {
        return {};
    }
    // Drawn at the viewport's device pixel ratio, so the picture has the detail the screen shows.
    return areaImage(screenContext(), m_doc.currentPage(), toQRect(m_doc.markRect()),
                     viewport()->devicePixelRatioF());
}

}  // namespace melvore
