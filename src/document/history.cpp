/*
 * Keeps the chords looked at and a position that counts from 1, where 0 means none is shown; back,
 * forward, start and end step this position along the list. recordChord trims first once the list
 * has reached its limit, then appends at the end or inserts after the current entry. Trimming
 * removes entries away from the current one, from both ends if needed.
 */
#include "document/history.h"

#include <algorithm>

namespace melvore {

namespace {
constexpr int kAppendLimit = 100;
constexpr int kShortestTrimmedList = 10;
}  // namespace

void History::recordChord(const HistoryEntry& chord, int limit, bool appendBeyondHundred) {
    if (size() >= limit) {
        trimHistory(limit, true);
    }
    // The position equals the size when the last entry is current or the list is empty, so the
    // chord goes at the end. For example, 100 entries at position 100 with appendBeyondHundred
    // false record nothing.
    if (m_position == size()) {
        if (appendBeyondHundred || size() < kAppendLimit) {
            m_entries.push_back(chord);
            ++m_position;
        }
    } else if (m_position < size()) {
        m_entries.insert(m_entries.begin() + m_position, chord);
        ++m_position;
    }
}

void History::trimHistory(int limit, bool adding) {
    const int n = size();
    if (n < limit) {
        return;
    }
    // drop is how many entries must go. With 12 entries, limit 10 and adding, 3 go, which leaves
    // room for the chord about to be recorded.
    const int drop = n - limit + (adding ? 1 : 0);
    const int half = limit / 2;
    const int p = m_position;
    // The current entry lies in the first half. In the usual case, entries just before the newest
    // go: 12 entries, limit 10, adding and p 2 give drop 3, which removes indices 8 to 10. When
    // more must go, the part from 2p-1 is cut and then both ends are trimmed.
    if (p < half) {
        if (drop > n - 2 * p) {
            removeRange(2 * p - 1, n - 2 * p);
            removeFromEnds(limit);
        } else {
            removeRange(n - drop - 1, drop);  // keeps the newest entry
        }
    } else if (p > half) {
        // The current entry lies past the middle, so the oldest entries go from the front, with
        // both ends trimmed when too few lie before it.
        if (drop > 2 * p - n) {
            removeRange(0, 2 * p - n);
            removeFromEnds(limit);
        } else {
            removeRange(0, drop);
        }
    } else {
        removeFromEnds(limit);
    }
    // Removals can leave the position beyond the shortened list; clamping keeps it no greater than
    // the size.
    m_position = std::min(m_position, size());
}

void History::removeRange(int first, int count) {
    first = std::clamp(first, 0, size());
    count = std::clamp(count, 0, size() - first);
    m_entries.erase(m_entries.begin() + first, m_entries.begin() + first + count);
}

// Takes one entry from the front and, while still at the limit, one from the back. It stops below
// the limit or below 10 entries, so it never shortens a list under 10. The position follows the
// front removals but stays at least 1.
void History::removeFromEnds(int limit) {
    while (size() >= limit && size() >= kShortestTrimmedList) {
        m_entries.erase(m_entries.begin());
        if (m_position > 1) {
            --m_position;
        }
        if (size() >= limit) {
            m_entries.pop_back();
        }
    }
}

void History::clearHistory() {
    m_entries.clear();
    m_position = 0;
}

std::optional<HistoryEntry> History::back() {
    // Position 1 is the first entry, so going back needs at least 2; the entry returned is the one
    // at the new position.
    if (m_position <= 1) {
        return std::nullopt;
    }
    --m_position;
    return m_entries[m_position - 1];
}

std::optional<HistoryEntry> History::forward() {
    if (m_position >= size()) {
        return std::nullopt;
    }
    return m_entries[m_position++];
}

std::optional<HistoryEntry> History::toStart() {
    if (m_position <= 1) {
        return std::nullopt;
    }
    m_position = 1;
    return m_entries.front();
}

std::optional<HistoryEntry> History::toEnd() {
    if (m_position >= size()) {
        return std::nullopt;
    }
    m_position = size();
    return m_entries.back();
}

std::optional<HistoryEntry> History::removeCurrent() {
    if (m_entries.empty()) {
        return std::nullopt;
    }
    // With position 0 the first entry is erased.
    m_entries.erase(m_entries.begin() + std::max(m_position - 1, 0));
    if (m_position > 1) {
        --m_position;
        return m_entries[m_position - 1];
    }
    // Nothing remains before the removed entry: the position becomes 0 and an empty entry with
    // mask 0 is returned.
    m_position = 0;
    return HistoryEntry{};
}

}  // namespace melvore
