#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "music/notes.h"

namespace melvore {

// One chord of the scratch pad: a fingering with its spelling and annotations.
// fingerWord (32 bits):  31..24 zero | 23..6 finger of strings 0..5, 3 bits each
//                        (0 none, 1..4 fingers, 5 thumb) | 5..0 X mark of strings 0..5
struct ScratchPadEntry {
    std::array<std::uint16_t, 6> stringFret{};  // above 20: not played
    std::uint16_t baseFret = 0;                 // 0: the frame starts at the nut
    FlatFlags flatFlags = 0;
    bool showTitle = false;
    std::uint32_t fingerWord = 0;
    std::string upperTitle;
    std::string lowerTitle;

    bool operator==(const ScratchPadEntry&) const = default;
};

// The parts of a fingerWord: the X mark and the finger of string 0..5, and the bits that give a
// string a finger (0..7).
inline bool xMarked(std::uint32_t fingerWord, int string) {
    return ((fingerWord >> string) & 1) != 0;
}
inline int fingerOf(std::uint32_t fingerWord, int string) {
    return static_cast<int>((fingerWord >> (6 + 3 * string)) & 7);
}
inline std::uint32_t fingerBits(int string, int finger) {
    return (static_cast<std::uint32_t>(finger) & 7) << (6 + 3 * string);
}

// The user's collection of up to 36 annotated fingerings, and its page title.
class ScratchPad {
public:
    static constexpr int kCapacity = 36;
    static constexpr const char* kDefaultPageTitle = "Scratch Pad";

    int count() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    bool full() const { return count() == kCapacity; }
    std::span<const ScratchPadEntry> entries() const { return m_entries; }
    const ScratchPadEntry& entry(int index) const { return m_entries.at(index); }

    const std::string& pageTitle() const { return m_pageTitle; }
    void setPageTitle(std::string title) { m_pageTitle = std::move(title); }
    // The text the attributes dialog starts from; set with the page title by the dialog and by
    // Load, kept by Clear.
    const std::string& editPageTitle() const { return m_editPageTitle; }
    void setEditPageTitle(std::string title) { m_editPageTitle = std::move(title); }
    // Set when an entry's annotations were edited; cleared by Clear and by a successful save.
    bool changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

    // The name of the page last loaded (its file name without folder and extension), and the
    // path that Save writes: the page last loaded or saved with Save As.
    const std::string& loadedName() const { return m_loadedName; }
    void setLoadedName(std::string name) { m_loadedName = std::move(name); }
    const std::string& pagePath() const { return m_pagePath; }
    void setPagePath(std::string path) { m_pagePath = std::move(path); }
    // The PDF that a save of this run wrote beside its page. Save replaces that PDF and no other
    // file of the same name, which may be the user's own.
    const std::string& pagePdf() const { return m_pagePdf; }
    void setPagePdf(std::string path) { m_pagePdf = std::move(path); }

    // Appends an entry; false when the scratch pad is full.
    bool append(ScratchPadEntry entry);
    // Shows or hides the chord titles of every entry.
    void showAllTitles(bool show);
    // Puts `entry` in place of entry `index`, which must exist.
    void replace(int index, ScratchPadEntry entry) { m_entries.at(index) = std::move(entry); }
    // Empties the scratch pad, gives it its first page title again and forgets the loaded
    // page's name.
    void clear();
    // Removes the entries at `indices` (ascending); the others keep their order.
    void removeEntries(std::span<const int> indices);
    // Moves the entries at `indices` (ascending), in their order, to just before entry `target`,
    // or to the end when `target` is the count. A block dropped on one of its own entries
    // stays where it was.
    void moveEntries(std::span<const int> indices, int target);

    bool operator==(const ScratchPad&) const = default;

private:
    std::vector<ScratchPadEntry> m_entries;
    std::string m_pageTitle = kDefaultPageTitle;
    std::string m_editPageTitle = kDefaultPageTitle;
    bool m_changed = false;
    std::string m_loadedName;
    std::string m_pagePath;
    std::string m_pagePdf;
};

}  // namespace melvore
