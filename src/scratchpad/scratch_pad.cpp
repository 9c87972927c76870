/*
 * Edits the scratch pad's entry list. Appending is refused at capacity, and clearing also resets
 * the page title, the changed flag and the loaded name. Removing and moving rebuild the vector
 * from the surviving entries rather than erasing in place. Index lists are searched with
 * binary_search, so they must be sorted ascending.
 */
#include "scratchpad/scratch_pad.h"

#include <algorithm>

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
    // The edit title, the page path and the PDF path keep their values.
    m_pageTitle = kDefaultPageTitle;
    m_changed = false;
    m_loadedName.clear();
}

void ScratchPad::showAllTitles(bool show) {
    for (ScratchPadEntry& entry : m_entries) {
        entry.showTitle = show;
    }
}

namespace {

bool listed(std::span<const int> indices, int index) {
    return std::binary_search(indices.begin(), indices.end(), index);
}

}  // namespace

void ScratchPad::removeEntries(std::span<const int> indices) {
    std::vector<ScratchPadEntry> kept;
    for (int index = 0; index < count(); ++index) {
        if (!listed(indices, index)) {
            // The moved-from entries are never read again, because m_entries is replaced right
            // after the loop.
            kept.push_back(std::move(m_entries[index]));
        }
    }
    m_entries = std::move(kept);
}

void ScratchPad::moveEntries(std::span<const int> indices, int target) {
    // A target inside the block leaves the order unchanged. For example, indices {1, 2} with
    // target 2 does nothing.
    if (target < 0 || target > count() || listed(indices, target)) {
        return;
    }
    std::vector<ScratchPadEntry> moved;
    for (int index = 0; index < count(); ++index) {
        if (listed(indices, index)) {
            moved.push_back(m_entries[index]);
        }
    }
    std::vector<ScratchPadEntry> order;
    // The loop runs one past the last index so that a target equal to the count appends the block.
    // For example, five entries with indices {0, 1} and target 4 give the order 2, 3, 0, 1, 4.
    for (int index = 0; index <= count(); ++index) {
        if (index == target) {
            order.insert(order.end(), moved.begin(), moved.end());
        }
        if (index < count() && !listed(indices, index)) {
            order.push_back(std::move(m_entries[index]));
        }
    }
    m_entries = std::move(order);
}

}  // namespace melvore
