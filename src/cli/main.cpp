/*
 * Passes the words after the program name to runCli with the standard streams, adding render,
 * play, devices, print and html to the built-in commands; runCli's status becomes the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/html_command.h"
#include "cli/print_command.h"
#include "cli/render_command.h"
#include "cli/sound_commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    return melvore::cli::runCli(words, std::cout, std::cerr,
                                {{"render", melvore::cli::renderCommand()},
                                 {"play", melvore::cli::playCommand()},
                                 {"devices", melvore::cli::devicesCommand()},
                                 {"print", melvore::cli::printCommand()},

                                 {"html", melvore::cli::htmlCommand()}});
}
