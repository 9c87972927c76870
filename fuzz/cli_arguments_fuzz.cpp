// Feeds arbitrary command lines to melvore-cli, with every command it has: words are separated
// by NUL bytes. The commands run in a work folder of their own, emptied before each line, which
// holds a scratch pad, a page, a user directory and a chord sheet for them to read; a line that
// names a path outside it is not run, so that nothing is written elsewhere, apart from
// /proc/self/mem, a file whose every read fails. The sound module is looked for in
// an empty folder: "play" and "devices" fail after their arguments are taken, and nothing sounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/cli.h"
#include "cli_drawing/drawing_module.h"
#include "cli_drawing/gui_application.h"
#include "cli_program/drawing_commands.h"
#include "cli_program/sheet_file_commands.h"
#include "cli_program/sound_commands.h"

namespace {

namespace fs = std::filesystem;

fs::path workFolder;

// The files a command line may name for reading, copied from the seed corpora of their readers.
const char* const kFixtures[][2] = {
    {"scratch_pad_json/three_chords.json", "pad.json"},
    {"html_page/scratch_pad", "page.html"},
    {"user_directory/written", "UserDir.mv"},
    {"chordpro_sheet/song.cho", "sheet.cho"},
};

void setUpFolders() {
    const fs::path root =
        fs::temp_directory_path() / ("melvore-cli-fuzz-" + std::to_string(getpid()));
    workFolder = root / "work";
    const fs::path home = root / "home";
    const fs::path modules = root / "modules";
    fs::create_directories(workFolder);
    fs::create_directories(home);
    fs::create_directories(modules);
    static const fs::path removedAtExit = root;
    std::atexit([] { fs::remove_all(removedAtExit); });
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("MELVORE_MODULE_DIR", modules.c_str(), 1);
}

void resetWorkFolder() {
    for (const fs::directory_entry& entry : fs::directory_iterator(workFolder)) {
        fs::remove_all(entry.path());
    }
    for (const auto& [seed, name] : kFixtures) {
        fs::copy_file(fs::path(MELVORE_FUZZ_CORPUS) / seed, workFolder / name);
    }
}

// Relative paths without ".." stay in the work folder; nothing can be written to the unreadable
// file, either: its offset 0 is no address of the process.
bool staysInWorkFolder(const std::string& word) {
    return word == "/proc/self/mem" ||
           (!word.starts_with('/') && word.find("..") == std::string::npos);
}

melvore::cli::CommandTable allCommands() {
    using namespace melvore::cli;
    // The drawing commands run linked in rather than from their module; their usage is the same.
    CommandTable commands = drawingCommands();
    for (auto& entry : commands) {
        entry.second.run = [name = entry.first](Arguments& arguments, std::ostream& out,
                                                std::ostream& err) {
            melvoreRunDrawingCommand(name, arguments, out, err);
        };
    }
    commands.emplace("play", playCommand());
    commands.emplace("devices", devicesCommand());
    commands.emplace("export", exportCommand());
    commands.emplace("import", importCommand());
    return commands;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUpFolders();
    // One application for every line, as the commands would make and drop one each time.
    static const std::unique_ptr<QGuiApplication> application = melvore::cli::guiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const melvore::cli::CommandTable commands = allCommands();
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    for (const std::string& word : words) {
        if (!staysInWorkFolder(word)) {
            return -1;
        }
    }
    resetWorkFolder();
    // Only while the line runs: libFuzzer's own folders are named from where it started. A line
    // that crashes leaves its input in the work folder.
    const fs::path startFolder = fs::current_path();
    fs::current_path(workFolder);
    std::ostringstream out, err;
    const int status = melvore::cli::runCli(words, out, err, commands);
    if (status < 0 || status > 2) {
        __builtin_trap();
    }
    fs::current_path(startFolder);
    return 0;
}
