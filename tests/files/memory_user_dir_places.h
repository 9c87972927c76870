#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "files/user_directory_store.h"
#include "memory_text_files.h"

namespace melvore {

// The places of the user directory file over the files of a MemoryTextFiles. Paths listed in
// `failing` refuse to be copied, moved or removed, and to be copied or moved to.
class MemoryUserDirPlaces : public UserDirPlaces {
public:
    explicit MemoryUserDirPlaces(MemoryTextFiles& files) : m_files(files) {}

    std::optional<std::string> documentsFolder() const override { return documents; }
    std::string workingFolder() const override { return working; }

    bool exists(const std::string& path) const override { return m_files.files.contains(path); }
    bool copy(const std::string& from, const std::string& to) override {
        if (!exists(from) || failing.contains(from) || failing.contains(to)) {
            return false;
        }
        m_files.files[to] = m_files.files[from];
        changed();
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        if (!exists(from) || failing.contains(from) || failing.contains(to)) {
            return false;
        }
        m_files.files[to] = m_files.files[from];
        m_files.files.erase(from);
        changed();
        return true;
    }
    bool backUp(const std::string& from, const std::string& to) override { return copy(from, to); }
    bool remove(const std::string& path) override {
        const bool removed = !failing.contains(path) && m_files.files.erase(path) == 1;
        changed();
        return removed;
    }
    bool makeFolder(const std::string& path) override {
        folders.insert(path);
        return !failing.contains(path);
    }

    std::optional<std::string> dataFolder() const override { return data; }

    std::optional<std::string> documents = "/home/u/Documents";
    std::optional<std::string> data = "/home/u/.local/share/Daskor/Melvore";
    std::string working = "/opt/melvore";
    std::set<std::string> failing;
    std::set<std::string> folders;  // the folders it was asked to make
    // Called after each change of the files, to see them as a kill at that moment would.
    std::function<void()> afterChange;

private:
    void changed() const {
        if (afterChange) {
            afterChange();
        }
    }

    MemoryTextFiles& m_files;
};

}  // namespace melvore
