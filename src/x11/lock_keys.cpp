#include "x11/lock_keys.h"

#include <QGuiApplication>

// Xlib defines macros such as Status that Qt's headers must not see: it comes last.
#include <X11/XKBlib.h>

namespace melvore {

LockKeys lockKeyState() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    unsigned int indicators = 0;
    if (x11 == nullptr || x11->display() == nullptr ||
        XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &indicators) != 0) {
        return {};
    }
    // The core keyboard's usual indicator order: Caps Lock, Num Lock, Scroll Lock.
    return {(indicators & 1) != 0, (indicators & 2) != 0, (indicators & 4) != 0};
}

}  // namespace melvore
