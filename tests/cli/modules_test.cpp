/*
 * Starts melvore-cli with MELVORE_MODULE_DIR pointing at an empty folder, so the sound and drawing
 * modules cannot be found. Each command that needs a module must then fail with status 1 and one
 * line naming the module and the folders searched, while name and --help still work. A second test
 * traces the dynamic loader with LD_DEBUG=files to check which shared libraries name and render
 * pull in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "program_test.h"

namespace melvore::cli {
namespace {

namespace fs = std::filesystem;

using test::ProgramRun;

// melvore-cli and its modules: the commands that draw or sound load theirs when they run,
// and without it they fail in one line that says why.
using ModulesTest = ProgramTest;

TEST_F(ModulesTest, ACommandWhoseModuleIsMissingSaysWhyInOneLine) {
    // The folder stays empty, so no module can be found in it.
    const fs::path empty = directory / "modules";
    fs::create_directories(empty);
    const std::string withoutModules =
        "MELVORE_MODULE_DIR=" + empty.string() + " " + MELVORE_CLI_PATH;
    const std::string noSound = "Midi: The device failed. The sound module could not be loaded: ";
    const std::string noDrawing = "the drawing module could not be loaded: ";
    struct Case {
        std::string arguments;
        int status;
        std::string start;
    };
    // play, --wav and devices need the sound module; render, print and html read need the drawing
    // one. html read fails on the module even though page.html does not exist, so the module is
    // loaded before the file is read.
    for (const Case& c : {
             Case{"play --chord E 0 --duration 100", 1, "melvore-cli: no sound: " + noSound},
             Case{"play --chord E 0 --wav " + out("e.wav"), 1, "melvore-cli: " + noSound},
             Case{"devices", 1, "melvore-cli: " + noSound},
             Case{"render --chord C 0 -o " + out("c.png"), 1, "melvore-cli: " + noDrawing},
             Case{"print --chord C 0 -o " + out("c.pdf"), 1, "melvore-cli: " + noDrawing},
             Case{"html read " + out("page.html"), 1, "melvore-cli: " + noDrawing},
         }) {
        const ProgramRun run = test::runProgram(withoutModules, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.output.rfind(c.start, 0), 0U) << c.arguments << ": " << run.output;
        // The only newline ends the output: one line.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
        // The message ends by naming the folders searched, here only the empty one.
        EXPECT_NE(run.output.find(" is in none of the folders " + empty.string() + "\n"),
                  std::string::npos)
            << run.output;
    }
    EXPECT_EQ(test::runProgram(withoutModules, "name C E G").output, "C major\n");
    EXPECT_EQ(test::runProgram(withoutModules, "--help").status, 0);
    // Once the empty folder is removed, the test folder must be empty: none of the failed commands
    // wrote its file.
    fs::remove(empty);
    EXPECT_TRUE(fs::is_empty(directory));
}

TEST_F(ModulesTest, ACommandLoadsOnlyTheLibrariesItNeeds) {
    // The dynamic loader names every library it loads.
    const std::string tracing = std::string("LD_DEBUG=files ") + MELVORE_CLI_PATH;
    const ProgramRun name = test::runProgram(tracing, "name C E G");
    EXPECT_NE(name.output.find("C major\n"), std::string::npos) << name.output;
    // name needs neither Qt's Gui library, nor any melvore module, nor fluidsynth.
    for (const char* library : {"libQt6Gui", "libmelvore_", "libfluidsynth"}) {
        EXPECT_EQ(name.output.find(library), std::string::npos) << library;
    }

    const ProgramRun render = test::runProgram(tracing, "render --chord C 0 -o " + out("c.png"));
    // render loads the drawing module but neither the sound devices module nor fluidsynth.
    EXPECT_NE(render.output.find("libmelvore_cli_drawing"), std::string::npos);
    for (const char* library : {"libmelvore_sound_devices", "libfluidsynth"}) {
        EXPECT_EQ(render.output.find(library), std::string::npos) << library;
    }
}

}  // namespace
}  // namespace melvore::cli
