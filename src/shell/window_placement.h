#pragma once

#include <QByteArray>
#include <QRect>

class QWidget;

namespace melvore {

// The window as it would fit the screen's available area: no larger than the area and moved
// inside it, keeping its position where it already fits.
QRect fittedInto(const QRect& window, const QRect& available);

// Places the main window before it is first shown: where it was at the last clean exit
// (`saved`, from QWidget::saveGeometry), else maximised. It never opens larger than its
// screen's available area nor outside it, whatever screen the placement was saved on.
void placeMainWindow(QWidget& window, const QByteArray& saved);

}  // namespace melvore
