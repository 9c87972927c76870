#pragma once

#include <QRect>

class QWidget;

namespace melvore {

// Places controls by a dialog template's units: a quarter of the font's average character
// width across and an eighth of its height down, so a laid-out dialog grows with its font.
class DialogUnits {
public:
    explicit DialogUnits(const QWidget& dialog);

    QRect rect(int x, int y, int width, int height) const;
    // Moves and sizes `control` to the rectangle given in dialog units.
    void place(QWidget* control, int x, int y, int width, int height) const;

private:
    double m_across;
    double m_down;
};

}  // namespace melvore
