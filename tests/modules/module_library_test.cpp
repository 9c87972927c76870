/*
 * Tests how the program finds its loadable modules and reports failures to load them.
 * moduleFolders lists the program's own folder first and the installation's lib/melvore last,
 * unless MELVORE_MODULE_DIR names a single folder. loadModuleEntry searches those folders and
 * returns either the entry function or a failure text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "modules/module_library.h"
#include "sound_devices/sound_devices.h"

namespace melvore {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed after.
class ModuleLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep concurrent runs and tests from sharing a folder.
        folder = fs::temp_directory_path() /
                 ("melvore-modules-" + std::to_string(::getpid()) + "-" + test->name());
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Clearing the variable keeps one test's folder override from steering the next test's
        // search.
        unsetenv("MELVORE_MODULE_DIR");
        fs::remove_all(folder);
    }

    fs::path folder;
};

TEST_F(ModuleLibrary, LooksBesideTheProgramThenInAnInstallationsLibFolders) {
    const std::vector<fs::path> folders = moduleFolders();
    // On Linux /proc/self/exe links to the running executable, giving the folder it was started
    // from.
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    ASSERT_GE(folders.size(), 2U);
    EXPECT_EQ(folders.front(), bin);
    EXPECT_EQ(folders.back(), bin.parent_path() / "lib" / "melvore");

    setenv("MELVORE_MODULE_DIR", folder.c_str(), 1);
    EXPECT_EQ(moduleFolders(), std::vector<fs::path>{folder});
}

TEST_F(ModuleLibrary, LoadsTheModuleOfTheFirstFolderThatHasIt) {
    setenv("MELVORE_MODULE_DIR", MELVORE_MODULES_BUILT_IN, 1);
    const ModuleEntry entry = loadModuleEntry(MELVORE_SOUND_MODULE, kSoundDevicesEntry);
    ASSERT_NE(entry.function, nullptr) << entry.failure;
    // The entry is cast to the type of melvoreSoundDevices and called to get the device set.
    const SoundDevices* devices =
        reinterpret_cast<decltype(&melvoreSoundDevices)>(entry.function)();
    const std::vector<DeviceInfo> outputs = devices->makeMidiOut()->devices();
    ASSERT_FALSE(outputs.empty());
    EXPECT_EQ(outputs.front().name, "Software synthesizer");
    EXPECT_EQ(outputs.front().technology, DeviceTechnology::SoftwareSynthesizer);
}

TEST_F(ModuleLibrary, SaysWhyAModuleIsMissingBrokenOrWithoutItsEntryPoint) {
    setenv("MELVORE_MODULE_DIR", folder.c_str(), 1);
    const ModuleEntry missing = loadModuleEntry(MELVORE_SOUND_MODULE, kSoundDevicesEntry);
    EXPECT_EQ(missing.function, nullptr);
    EXPECT_EQ(missing.failure,
              std::string(MELVORE_SOUND_MODULE) + " is in none of the folders " + folder.string());

    // A file that is not a library makes loading fail; the failure must name its path and stay on
    // one line.
    std::ofstream(folder / MELVORE_SOUND_MODULE) << "not a library";
    const ModuleEntry broken = loadModuleEntry(MELVORE_SOUND_MODULE, kSoundDevicesEntry);
    EXPECT_EQ(broken.function, nullptr);
    EXPECT_NE(broken.failure.find((folder / MELVORE_SOUND_MODULE).string()), std::string::npos)
        << broken.failure;
    EXPECT_EQ(broken.failure.find('\n'), std::string::npos);

    setenv("MELVORE_MODULE_DIR", MELVORE_MODULES_BUILT_IN, 1);
    // The drawing module exists but lacks the sound devices entry, so the failure names the
    // missing entry.
    const ModuleEntry wrong = loadModuleEntry(MELVORE_CLI_DRAWING_MODULE, kSoundDevicesEntry);
    EXPECT_EQ(wrong.function, nullptr);
    EXPECT_NE(wrong.failure.find(kSoundDevicesEntry), std::string::npos) << wrong.failure;
}

}  // namespace
}  // namespace melvore
