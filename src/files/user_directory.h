#pragma once

#include <string>
#include <vector>

#include "music/notes.h"
#include "music/user_chord.h"

namespace melvore {

// The user's own chord names, in the order they were filed. Any edit marks the directory
// changed, so that it is written back; taking the entries of a file does not.
class UserDirectory {
public:
    const std::vector<UserChord>& entries() const { return m_entries; }
    bool changed() const { return m_changed; }

    void add(std::string name, NoteMask mask, FlatFlags flatFlags);
    void replace(std::size_t index, UserChord entry);
    void remove(std::size_t index);
    // The entries as a file holds them.
    void assign(std::vector<UserChord> entries);

private:
    std::vector<UserChord> m_entries;
    bool m_changed = false;
};

}  // namespace melvore
