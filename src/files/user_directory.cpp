/*
 * Edits the list of user chords and marks the list changed on each add, replace or remove that
 * takes effect.
 */
#include "files/user_directory.h"

namespace melvore {

void UserDirectory::add(std::string name, NoteMask mask, FlatFlags flatFlags) {
    m_entries.push_back({std::move(name), userChordValue(mask, flatFlags)});
    m_changed = true;
}

void UserDirectory::replace(std::size_t index, UserChord entry) {
    // An index past the end is ignored and leaves the changed mark as it was.
    if (index < m_entries.size()) {
        m_entries[index] = std::move(entry);
        m_changed = true;
    }
}

void UserDirectory::remove(std::size_t index) {
    if (index < m_entries.size()) {
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        m_changed = true;
    }
}

// Unlike the edits above, assign leaves m_changed as it is.
void UserDirectory::assign(std::vector<UserChord> entries) {
    m_entries = std::move(entries);
}

}  // namespace melvore
