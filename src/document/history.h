#pragma once

#include <optional>
#include <vector>

#include "music/notes.h"

namespace melvore {

// The chords looked at, oldest first, with a position: entry position - 1 is the chord
// being shown, and position 0 means none is. Only note sets are kept.
class History {
public:
    const std::vector<NoteMask>& entries() const { return m_entries; }
    int position() const { return m_position; }
    int size() const { return static_cast<int>(m_entries.size()); }

    // Records a chord after a successful choice; `limit` is the effective history length.
    // At the end of the list the chord is appended only while fewer than 100 are kept,
    // unless `appendBeyondHundred`; after going back it is inserted after the current entry.
    void recordChord(NoteMask mask, int limit, bool appendBeyondHundred);

    // Shortens the list to fit `limit`, keeping the entries around the current one.
    // `adding` is true when a chord is about to be recorded.
    void trimHistory(int limit, bool adding);

    void clearHistory();

    // Moves through the list; each gives the chord to show, or nothing when it cannot move.
    std::optional<NoteMask> back();
    std::optional<NoteMask> forward();
    std::optional<NoteMask> toStart();
    std::optional<NoteMask> toEnd();

    // Drops the current entry (the first when none is current) and steps back to the one
    // before it. Gives the chord to show now (0 when none is left before it), or nothing when
    // the list was empty.
    std::optional<NoteMask> removeCurrent();

private:
    void removeRange(int first, int count);
    void removeFromEnds(int limit);

    std::vector<NoteMask> m_entries;
    int m_position = 0;
};

}  // namespace melvore
