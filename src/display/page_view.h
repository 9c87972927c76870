#pragma once

#include <QAbstractScrollArea>

class QMenu;

#include <optional>

#include "document/document_change.h"
#include "draw/faces.h"
#include "draw/paint_context.h"
#include "layout/marked_frames.h"
#include "layout/page_layout.h"
#include "layout/screen_dpi.h"

namespace melvore {

class ChordDocument;
class Settings;

// The one view of the document: the chord display, the fretboard or the scratch pad on a
// white, scrolling page. It keeps only what drawing needs (screen DPI, faces, header
// extents, scroll sizes); commands are the main window's to run on the document. It draws
// at the resolution of the screen's device pixels, which Qt's scaling makes finer than the
// widget's own.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    PageView(const ChordDocument& doc, Settings& settings, QWidget* parent = nullptr);

    // Once the document has finished its start-up, before the first paint: checks the faces
    // of the settings (putting uninstalled ones right) and takes the document's extent.
    void startUp();
    // Whether the view has been painted once.
    bool painted() const { return m_painted; }

    // The document changed: everything is drawn again and the scroll sizes follow the mode;
    // another chord or page is shown from its top.
    void updateView(Change changes);

    int dpiX() const { return m_dpi.dpiX; }
    int dpiY() const { return m_dpi.dpiY; }
    const ViewFaces& faces() const { return m_faces; }
    const ScrollSizes& scrollSizes() const { return m_scrollSizes; }
    // The scaling of the window's drawing, which a mark is measured with.
    ScreenDpi screenScale() const;
    // The marked area as the window draws it, without its inversion: for the clipboard.
    QImage markedAreaImage() const;

signals:
    // The document was drawn for the first time.
    void firstPainted();
    // A press of the left or right button on frame `index` of the chord display or the
    // scratch pad asks for its fingering to be strummed from slot `startSlot`: lowest string
    // first after the left button, highest first after the right.
    void playRequested(int index, bool highestFirst, int startSlot);
    // "Add Chord to User Directory" was chosen in the header band's menu.
    void addChordRequested();
    // A rubber band or the keyboard marked `pixels` of the whole page (empty: the mark goes).
    void markChanged(melvore::LRect pixels);
    // The marked block of scratch pad entries was dropped on entry `target`: the count for the
    // cell after the last entry, -1 beside every frame.
    void dropRequested(int target);
    // A double click just above scratch pad entry `entry`.
    void attributesRequested(int entry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void describe();
    QPoint scrollPosition() const;
    // What the window's drawing is made from, with the page's origin at the window's.
    PaintContext screenContext() const;
    // Plays the fingering under a press at `pixel` of the viewport; false when there is none.
    bool playFrameAt(QPoint pixel, bool rightButton);
    // The marked area and the rubber band, inverted over the drawing.
    void paintMark(QPainter& painter) const;
    QRect bandRect() const;
    // Ctrl+A, the arrow keys with Shift, and Alt+Home and Alt+End on the scratch pad; false
    // for other keys.
    bool markByKey(const QKeyEvent& event);
    void dropAt(QPoint pixel);
    // Scrolls as little as shows `page` (pixels of the whole page), its top left first.
    void scrollIntoView(const QRect& page);
    void refreshScrollSizes();
    void applyScrollBars();
    QRect toViewport(const LRect& deviceRect, double ratio) const;
    void redrawGrownHeaders(const HeaderExtents& before, double ratio);

    const ChordDocument& m_doc;
    Settings& m_settings;
    bool m_painted = false;
    ScreenDpi m_dpi;
    ViewFaces m_faces;
    HeaderExtents m_headerExtents;
    ScrollSizes m_scrollSizes;
    QMenu* m_headerMenu;
    // The rubber band, in pixels of the whole page, while the left button draws it.
    bool m_tracking = false;
    QPoint m_bandStart;
    QPoint m_bandEnd;
    // A press inside the mark drags the marked block until the button is released.
    bool m_dragging = false;
    // The frames the keyboard marked last.
    FrameBlock m_keyBlock;
};

}  // namespace melvore
