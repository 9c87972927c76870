#include "shell/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace melvore {

namespace {

// Without a window manager nothing would size a maximised window, as on an X server alone:
// it is given the area first (setting a geometry ends the maximised state, so that comes after).
void maximise(QWidget& window, const QRect& available) {
    window.setGeometry(available);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

}  // namespace

QRect fittedInto(const QRect& window, const QRect& available) {
    QRect fitted(window.topLeft(), window.size().boundedTo(available.size()));
    fitted.moveLeft(
        std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(
        std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

void placeMainWindow(QWidget& window, const QByteArray& saved) {
    if (saved.isEmpty() || !window.restoreGeometry(saved)) {
        maximise(window, window.screen()->availableGeometry());
        return;
    }
    // The screen is known only now: the saved place may lie on another one.
    const QRect available = window.screen()->availableGeometry();
    if (window.isMaximized()) {
        maximise(window, available);
    } else {
        window.setGeometry(fittedInto(window.geometry(), available));
    }
}

}  // namespace melvore
