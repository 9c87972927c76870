#pragma once

#include <QWidget>
#include <array>

#include "dialog_rules/diagram_entry.h"

namespace melvore {

// The small chord diagram of the Diagram page: six strings, the nut and four frets. A click
// marks the string at the row under it with the chosen marker; so does Space at the keyboard
// cursor, which the arrow keys move over strings and rows as they stand, mirrored too in a
// left-handed diagram. Row 1, above the nut, shows an open ring, rows 2 to 5 a filled dot. Its
// accessible description tells the cursor and the marks.
class NoteDiagramInput : public QWidget {
    Q_OBJECT

public:
    NoteDiagramInput(const DiagramEntry& entry, bool leftHanded, QWidget* parent = nullptr);

    // The diagram area's width and height; the strings run on below it.
    void setArea(int width, int height);
    const DiagramEntry& entry() const { return m_entry; }
    void setMarker(std::uint8_t marker) { m_marker = marker; }
    void setFretNumber(int fretNumber);
    // The names of the notes under the strings, the 6th string first, for the description.
    void setNoteNames(const std::array<std::string, 6>& names);
    DiagramCell cursor() const { return m_cursor; }
    // The lines and marks as they stand on the widget.
    NoteDiagramGeometry shape() const { return {width(), m_areaHeight, m_leftHanded}; }

signals:
    void marksChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void markAt(DiagramCell cell);
    void describe();

    DiagramEntry m_entry;
    bool m_leftHanded;
    std::uint8_t m_marker = kDotMarker;
    DiagramCell m_cursor{0, 1};
    int m_areaHeight = 0;
    std::array<std::string, 6> m_noteNames;
};

}  // namespace melvore
