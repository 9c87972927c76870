/*
 * Draws and edits a six-string chord diagram held in a DiagramEntry. Its geometry comes from
 * shape(), which is rebuilt on each paint and click from the width, the area height set by setArea
 * and the handedness, so drawing and hit testing agree. Clicks and Space both go through markAt,
 * which moves the cursor to the cell, applies the current marker and emits marksChanged. Arrow
 * keys only move the cursor. describe rebuilds the accessible description from the cursor, the dot
 * rows, the fret number and the note names.
 */
#include "dialogs/note_diagram_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace melvore {

namespace {

// These are indexed by string with the 6th at index 0, the same order as m_noteNames.
// QT_TRANSLATE_NOOP only marks the names; describe translates them with tr.
const std::array<const char*, 6> kStringNames = {
    QT_TRANSLATE_NOOP("melvore::NoteDiagramInput", "6th"),
    QT_TRANSLATE_NOOP("melvore::NoteDiagramInput", "5th"),
    QT_TRANSLATE_NOOP("melvore::NoteDiagramInput", "4th"),
    QT_TRANSLATE_NOOP("melvore::NoteDiagramInput", "3rd"),
    QT_TRANSLATE_NOOP("melvore::NoteDiagramInput", "2nd"),
    QT_TRANSLATE_NOOP("melvore::NoteDiagramInput", "1st")};

QRect toQRect(const DiagramRect& rect) {
    // DiagramRect's right and bottom edges are exclusive, while QRect's corner form is inclusive.
    // With left 10 and right 20, the corner goes to 19 and the QRect is ten pixels wide.
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// Row 1 is the open string; row r is fret r + the fret number - 2.
QString rowText(int row, int fretNumber) {
    // With fret number 1, row 2 reads "fret 1"; with fret number 5, row 3 reads "fret 6".
    return row == 1 ? NoteDiagramInput::tr("open")
                    : NoteDiagramInput::tr("fret %1").arg(row + fretNumber - 2);
}

}  // namespace

NoteDiagramInput::NoteDiagramInput(const DiagramEntry& entry, bool leftHanded, QWidget* parent)
    : QWidget(parent), m_entry(entry), m_leftHanded(leftHanded) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chord diagram"));
    describe();
}

void NoteDiagramInput::setArea(int width, int height) {
    m_areaHeight = height;
    const NoteDiagramGeometry area(width, height);
    // The height never drops below stringBottom() + 1, so the strings that run below the area are
    // not clipped.
    resize(width, std::max(height, area.stringBottom() + 1));
    update();
}

void NoteDiagramInput::setFretNumber(int fretNumber) {
    // Nothing repaints or signals when the number is unchanged or the entry refuses it.
    if (fretNumber != m_entry.fretNumber() && m_entry.setFretNumber(fretNumber)) {
        update();
        emit marksChanged();
    }
}

void NoteDiagramInput::setNoteNames(const std::array<std::string, 6>& names) {
    m_noteNames = names;
    describe();
}

void NoteDiagramInput::paintEvent(QPaintEvent*) {
    const NoteDiagramGeometry area = shape();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (int string = 0; string < kStringCount; ++string) {
        const int x = area.stringX(string);
        painter.drawLine(x, area.stringTop(), x, area.stringBottom());
    }
    for (int y : area.fretYs()) {
        painter.drawLine(area.stringX(0), y, area.stringX(kStringCount - 1), y);
    }
    for (int string = 0; string < kStringCount; ++string) {
        const int row = m_entry.dotRow(string);
        // A dot row of 0 means the string carries no mark.
        if (row == 0) {
            continue;
        }
        // Open strings are rings, stopped strings dots.
        painter.setBrush(row == 1 ? Qt::NoBrush : QBrush(palette().color(QPalette::WindowText)));
        painter.drawEllipse(toQRect(area.markBox({string, row})));
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The frame is grown two pixels on each side so the dotted line clears the mark.
        painter.drawRect(toQRect(area.markBox(m_cursor)).adjusted(-2, -2, 2, 2));
    }
}

void NoteDiagramInput::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // A click outside every cell yields no cell and is ignored.
    if (const auto cell = shape().cellAt(point.x(), point.y())) {
        markAt(*cell);
    }
}

void NoteDiagramInput::keyPressEvent(QKeyEvent* event) {
    DiagramCell next = m_cursor;
    // String indexes grow to the right, or to the left in a left-handed diagram.
    const int rightward = m_leftHanded ? -1 : 1;
    switch (event->key()) {
        case Qt::Key_Left:
            // The index is clamped to strings 0 to 5. In a left-handed diagram, Left raises the
            // index.
            next.string = std::clamp(next.string - rightward, 0, kStringCount - 1);
            break;
        case Qt::Key_Right:
            next.string = std::clamp(next.string + rightward, 0, kStringCount - 1);
            break;
        case Qt::Key_Up:
            // Row 1 is the top row; rows stop at kDiagramRows.
            next.row = std::max(1, next.row - 1);
            break;
        case Qt::Key_Down:
            next.row = std::min(kDiagramRows, next.row + 1);
            break;
        case Qt::Key_Space:
            markAt(m_cursor);
            return;
        default:
            // Other keys go to QWidget's handler, so they are not swallowed here.
            QWidget::keyPressEvent(event);
            return;
    }
    m_cursor = next;
    describe();
    update();
}

void NoteDiagramInput::markAt(DiagramCell cell) {
    m_cursor = cell;
    m_entry.mark(cell, m_marker);
    update();
    emit marksChanged();
}

void NoteDiagramInput::describe() {
    QStringList marks;
    for (int string = 0; string < kStringCount; ++string) {
        // Strings whose dot row is 0 are left out of the list.
        if (const int row = m_entry.dotRow(string)) {
            marks << tr("%1 string %2 %3")
                         .arg(tr(kStringNames[string]), rowText(row, m_entry.fretNumber()),
                              QString::fromStdString(m_noteNames[string]));
        }
    }
    const QString cursor =
        tr("Cursor on the %1 string, %2")
            .arg(tr(kStringNames[m_cursor.string]), rowText(m_cursor.row, m_entry.fretNumber()));
    setAccessibleDescription(
        tr("%1. %2.").arg(cursor, marks.isEmpty() ? tr("No marks") : marks.join(", ")));
}

}  // namespace melvore
