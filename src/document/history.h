#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "music/notes.h"

namespace melvore {

// A chord the history keeps: its notes and, when it was typed as a chord symbol, the symbol
// as typed ("C/E"); a chord chosen by its notes has no symbol.
struct HistoryEntry {
    // Not explicit: a note set alone is an entry.
    HistoryEntry(NoteMask notes = 0, std::string typed = {})
        : mask(notes), symbol(std::move(typed)) {}

    NoteMask mask;
    std::string symbol;

    bool operator==(const HistoryEntry&) const = default;
};

// The chords looked at, oldest first, with a position: entry position - 1 is the chord
// being shown, and position 0 means none is.
class History {
public:
    const std::vector<HistoryEntry>& entries() const { return m_entries; }
    int position() const { return m_position; }
    int size() const { return static_cast<int>(m_entries.size()); }

    // Records a chord after a successful choice; `limit` is the effective history length.
    // At the end of the list the chord is appended only while fewer than 100 are kept,
    // unless `appendBeyondHundred`; after going back it is inserted after the current entry.
    void recordChord(const HistoryEntry& chord, int limit, bool appendBeyondHundred);

    // Shortens the list to fit `limit`, keeping the entries around the current one.
    // `adding` is true when a chord is about to be recorded.
    void trimHistory(int limit, bool adding);

    void clearHistory();

    // Moves through the list; each gives the chord to show, or nothing when it cannot move.
    std::optional<HistoryEntry> back();
    std::optional<HistoryEntry> forward();
    std::optional<HistoryEntry> toStart();
    std::optional<HistoryEntry> toEnd();

    // Drops the current entry (the first when none is current) and steps back to the one
    // before it. Gives the chord to show now (0 when none is left before it), or nothing when
    // the list was empty.
    std::optional<HistoryEntry> removeCurrent();

private:
    void removeRange(int first, int count);
    void removeFromEnds(int limit);

    std::vector<HistoryEntry> m_entries;
    int m_position = 0;
};

}  // namespace melvore
