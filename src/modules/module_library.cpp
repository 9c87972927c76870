/*
 * Finds and loads the program's shared-library modules. moduleFolders lists the candidate folders
 * in search order. loadModuleEntry takes the first folder that holds the file, loads the file
 * through QLibrary and resolves one entry symbol. Each failure becomes a one-line message.
 */
#include "modules/module_library.h"

#include <QLibrary>
#include <cstdlib>
#include <utility>

namespace melvore {

std::vector<std::filesystem::path> moduleFolders() {
    if (const char* folder = std::getenv("MELVORE_MODULE_DIR")) {
        return {folder};
    }
    std::error_code error;
    // The executable's path comes from the Linux /proc link. When that link cannot be read the
    // list is empty, and loadModuleEntry then reports the file as found in no folder.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const std::filesystem::path bin = program.parent_path();
    const std::filesystem::path lib = bin.parent_path() / "lib";
    std::vector<std::filesystem::path> folders = {bin};
    if (const std::string multiarch = MELVORE_MULTIARCH; !multiarch.empty()) {
        folders.push_back(lib / multiarch / "melvore");
    }
    folders.push_back(lib / "melvore");
    return folders;
}

ModuleEntry loadModuleEntry(const std::string& fileName, const char* symbol) {
    const std::vector<std::filesystem::path> folders = moduleFolders();
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path path = folder / fileName;
        std::error_code error;
        if (!std::filesystem::exists(path, error)) {
            continue;
        }
        // Never unloaded: the QLibrary object goes, the library stays.
        QLibrary library(QString::fromStdString(path.string()));
        // The first folder that holds the file decides: a load or lookup failure there is
        // returned, and later folders are not tried.
        if (!library.load()) {
            return {nullptr, library.errorString().toStdString()};
        }
        if (const QFunctionPointer function = library.resolve(symbol)) {
            return {function, {}};
        }
        return {nullptr, path.string() + " has no " + symbol};
    }
    std::string failure = fileName + " is in none of the folders";
    const char* separator = " ";
    for (const std::filesystem::path& folder : folders) {
        // The first folder follows a space and later ones a comma, as in "x is in none of the
        // folders /a, /b".
        failure += std::exchange(separator, ", ") + folder.string();
    }
    return {nullptr, failure};
}

}  // namespace melvore
