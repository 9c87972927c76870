#pragma once

#include <functional>

#include <QAbstractScrollArea>

#include "display/faces.h"
#include "display/page_layout.h"
#include "display/paint_context.h"
#include "display/screen_dpi.h"

namespace melvore {

class CMvwinDoc;
struct SettingsRecord;

// The one view of the document: the chord display, the fretboard or the scratch pad on a
// white, scrolling page. It keeps only what drawing needs (screen DPI, faces, header
// extents, scroll sizes); commands are the main window's to run on the document.
class CMvwinView : public QAbstractScrollArea {
    Q_OBJECT

public:
    CMvwinView(CMvwinDoc& doc, SettingsRecord& settings, QWidget* parent = nullptr);

    // Runs once, at the first paint, before anything is drawn: the document finishes its
    // start-up there. The faces are checked right after it.
    void setFirstPaintHandler(std::function<void()> handler);

    // The document changed: everything is drawn again and the scroll sizes follow the mode.
    void updateView();

    int dpiX() const { return m_dpi.dpiX; }
    int dpiY() const { return m_dpi.dpiY; }
    const ViewFaces& faces() const { return m_faces; }
    const ScrollSizes& scrollSizes() const { return m_scrollSizes; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void startUp();
    void describe();
    void refreshScrollSizes();
    void applyScrollBars();
    QRect toViewport(const LRect& rect) const;
    void redrawGrownHeaders(const HeaderExtents& before);

    CMvwinDoc& m_doc;
    SettingsRecord& m_settings;
    std::function<void()> m_firstPaintHandler;
    bool m_firstPaint = true;
    ScreenDpi m_dpi;
    ViewFaces m_faces;
    HeaderExtents m_headerExtents;
    ScrollSizes m_scrollSizes;
};

}  // namespace melvore
