/*
 * Turns dialog-template units into pixels, measured once from the dialog's font; rect scales each
 * edge on its own and place applies that rectangle to a control.
 */
#include "dialogs/dialog_units.h"

#include <QFontMetricsF>
#include <QWidget>
#include <cmath>

namespace melvore {

namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;

int scaled(int units, double pixelsPerUnit) {
    return static_cast<int>(std::lround(units * pixelsPerUnit));
}

}  // namespace

DialogUnits::DialogUnits(const QWidget& dialog) {
    const QFontMetricsF metrics(dialog.font());
    m_across = metrics.horizontalAdvance(kAlphabet) / kAlphabetLength / 4.0;
    m_down = metrics.height() / 8.0;
}

QRect DialogUnits::rect(int x, int y, int width, int height) const {
    const int left = scaled(x, m_across);
    const int top = scaled(y, m_down);
    // Edges are rounded, not sizes, so controls sharing an edge stay flush: at 1.6 pixels per
    // unit, x 3 and width 3 give left 5, right 10, width 5.
    return {left, top, scaled(x + width, m_across) - left, scaled(y + height, m_down) - top};
}

void DialogUnits::place(QWidget* control, int x, int y, int width, int height) const {
    control->setGeometry(rect(x, y, width, height));
}

}  // namespace melvore
