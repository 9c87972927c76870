#include "platform/qt_user_dir_places.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "platform/temporary_files.h"

namespace melvore {

namespace {

QString qPath(const std::string& path) {
    return QString::fromStdString(path);
}

std::filesystem::path fsPath(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::optional<std::string> writableFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder.toStdString();
}

}  // namespace

QtUserDirPlaces::QtUserDirPlaces()
    : QtUserDirPlaces(writableFolder(QStandardPaths::DocumentsLocation),
                      QDir::currentPath().toStdString(),
                      writableFolder(QStandardPaths::AppDataLocation)) {}

QtUserDirPlaces::QtUserDirPlaces(std::optional<std::string> documentsFolder,
                                 std::string workingFolder, std::optional<std::string> dataFolder)
    : m_documents(std::move(documentsFolder)),
      m_working(std::move(workingFolder)),
      m_data(std::move(dataFolder)) {}

bool QtUserDirPlaces::exists(const std::string& path) const {
    return QFile::exists(qPath(path));
}

bool QtUserDirPlaces::copy(const std::string& from, const std::string& to) {
    std::error_code error;
    return std::filesystem::copy_file(fsPath(from), fsPath(to),
                                      std::filesystem::copy_options::overwrite_existing, error);
}

bool QtUserDirPlaces::rename(const std::string& from, const std::string& to) {
    // Takes the place of a file at `to` in one step, which QFile::rename does not do.
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    return !error;
}

bool QtUserDirPlaces::backUp(const std::string& from, const std::string& to) {
    removeStaleTemporaries(to);
    // A save killed between its backup and its rename leaves the backup the very file of the
    // target. A new link could not replace it (a rename between two links of one file does
    // nothing) and would stay behind; the backup already holds what it should.
    std::error_code error;
    if (std::filesystem::equivalent(fsPath(from), fsPath(to), error) && !error) {
        return true;
    }
    std::string temporary;
    const int fd = makeTemporaryBeside(to, temporary);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    // The name is taken for the link by removing the empty file that held it.
    const bool made = (::unlink(temporary.c_str()) == 0 &&
                       ::link(fsPath(from).c_str(), temporary.c_str()) == 0) ||
                      copy(from, temporary);
    if (!made || !rename(temporary, to)) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool QtUserDirPlaces::remove(const std::string& path) {
    return QFile::remove(qPath(path));
}

bool QtUserDirPlaces::makeFolder(const std::string& path) {
    return QDir().mkpath(qPath(path));
}

}  // namespace melvore
