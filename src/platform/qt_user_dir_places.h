#pragma once

#include <optional>
#include <string>

#include "files/user_directory_store.h"

namespace melvore {

// The user directory file's places on disk. The documents folder is the user's
// (QStandardPaths::DocumentsLocation) unless one is given, as tests do.
class QtUserDirPlaces : public UserDirPlaces {
public:
    QtUserDirPlaces();
    QtUserDirPlaces(std::optional<std::string> documentsFolder, std::string workingFolder);

    std::optional<std::string> documentsFolder() const override { return m_documents; }
    std::string workingFolder() const override { return m_working; }

    bool exists(const std::string& path) const override;
    bool copy(const std::string& from, const std::string& to) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool makeFolder(const std::string& path) override;

private:
    std::optional<std::string> m_documents;
    std::string m_working;
};

}  // namespace melvore
