#pragma once

#include <optional>
#include <string>

#include "files/user_directory_store.h"

namespace melvore {

// The places of the user's files on disk. The documents folder is the user's
// (QStandardPaths::DocumentsLocation) and the data folder the program's
// (QStandardPaths::AppDataLocation) unless folders are given, as tests do.
class QtUserDirPlaces : public UserDirPlaces {
public:
    QtUserDirPlaces();
    QtUserDirPlaces(std::optional<std::string> documentsFolder, std::string workingFolder,
                    std::optional<std::string> dataFolder = std::nullopt);

    std::optional<std::string> documentsFolder() const override { return m_documents; }
    std::string workingFolder() const override { return m_working; }
    std::optional<std::string> dataFolder() const override { return m_data; }

    bool exists(const std::string& path) const override;
    bool copy(const std::string& from, const std::string& to) override;
    bool rename(const std::string& from, const std::string& to) override;
    // A hard link, or where the disk has none a copy, made under a temporary name and renamed.
    bool backUp(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool makeFolder(const std::string& path) override;

private:
    std::optional<std::string> m_documents;
    std::string m_working;
    std::optional<std::string> m_data;
};

}  // namespace melvore
