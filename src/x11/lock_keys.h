#pragma once

namespace melvore {

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The state of the lock keys where the window system tells it (X11); all off elsewhere.
LockKeys lockKeyState();

}  // namespace melvore
