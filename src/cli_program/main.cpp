#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_program/drawing_commands.h"
#include "cli_program/sheet_file_commands.h"
#include "cli_program/sound_commands.h"

// Gathers the words after the program name, builds the command table from the drawing commands
// plus play, devices, export and import, and hands both to runCli, whose result is the exit
// status.
int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    melvore::cli::CommandTable commands = melvore::cli::drawingCommands();
    commands.emplace("play", melvore::cli::playCommand());
    commands.emplace("devices", melvore::cli::devicesCommand());
    commands.emplace("export", melvore::cli::exportCommand());
    commands.emplace("import", melvore::cli::importCommand());
    return melvore::cli::runCli(words, std::cout, std::cerr, commands);
}
