#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace melvore {

// The folders the program's modules are looked for in, in order: MELVORE_MODULE_DIR alone
// when it is set (tests point it elsewhere); else the executable's own folder (the build
// tree), then lib/<multiarch>/melvore and lib/melvore beside it (an installation under a
// prefix, the executable in its bin folder).
std::vector<std::filesystem::path> moduleFolders();

using ModuleFunction = void (*)();

// A module's entry point, or why there is none.
struct ModuleEntry {
    ModuleFunction function = nullptr;
    std::string failure;  // on one line; empty when there is a function
};

// Loads the module `fileName` from the first module folder that has it and finds its entry
// point `symbol`. A module stays loaded until the process ends: what it made may live as long.
ModuleEntry loadModuleEntry(const std::string& fileName, const char* symbol);

}  // namespace melvore
