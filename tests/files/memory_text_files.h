#pragma once

#include <map>
#include <set>
#include <string>

#include "files/text_files.h"

namespace melvore {

// Text files held in memory as bytes. A path listed in `unwritable` refuses writes, as a
// full disk would, and keeps what it held; one listed in `unreadable` cannot be opened.
class MemoryTextFiles : public TextFiles {
public:
    Result<void> write(const std::string& path, std::string_view text) override {
        if (unwritable.contains(path)) {
            return EdgeError{EdgeErrorKind::FileWrite, path};
        }
        files[path] = std::string(text);
        return {};
    }

    std::map<std::string, std::string> files;
    std::set<std::string> unwritable;
    std::set<std::string> unreadable;

protected:
    Result<std::string> readBytes(const std::string& path) const override {
        const auto file = files.find(path);
        if (file == files.end()) {
            return EdgeError{EdgeErrorKind::FileNotFound, path};
        }
        if (unreadable.contains(path)) {
            return EdgeError{EdgeErrorKind::FileOpen, path};
        }
        return file->second;
    }
};

}  // namespace melvore
