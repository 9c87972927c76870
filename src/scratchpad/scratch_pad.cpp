#include "scratchpad/scratch_pad.h"

namespace melvore {

bool ScratchPad::append(ScratchPadEntry entry) {
    if (full()) {
        return false;
    }
    m_entries.push_back(std::move(entry));
    return true;
}

void ScratchPad::clear() {
    m_entries.clear();
    m_changed = false;
    m_loadedName.clear();
}

}  // namespace melvore
