/*
 * Points the module search at an empty temporary folder so the sound module cannot load. The
 * software synthesizer must still be listed, and opening it must fail with the load reason in the
 * user message. close, setProgram and playNote, called before and after the failed open, must stay
 * harmless, and setProgram answers with an invalid-handle error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modules/system_midi_out.h"

namespace melvore {
namespace {

// Without the sound module the program still lists its synthesizer, so that the failure is
// told, and every call after that is safe.
TEST(SystemMidiOut, WithoutTheSoundModuleTheSynthesizerFailsToOpenWithTheReason) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "melvore-no-modules";
    std::filesystem::create_directories(empty);
    setenv("MELVORE_MODULE_DIR", empty.c_str(), 1);

    const std::unique_ptr<MidiOut> out = makeSystemMidiOut();
    out->close();
    EXPECT_EQ(out->setProgram(25).error().kind, EdgeErrorKind::MidiInvalidHandle);
    out->playNote({40, 64, 0, 100});

    EXPECT_EQ(out->deviceNames(), std::vector<std::string>{"Software synthesizer"});
    const Result<void> opened = out->open(0);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().kind, EdgeErrorKind::MidiFailed);
    EXPECT_EQ(userMessage(opened.error()),
              "Midi: The device failed.\nThe sound module could not be loaded: " +
                  std::string(MELVORE_SOUND_MODULE) + " is in none of the folders " +
                  empty.string());
    // Only one device is listed, so index 1 is out of range.
    EXPECT_EQ(out->open(1).error().kind, EdgeErrorKind::MidiBadDeviceId);
    EXPECT_EQ(out->setProgram(25).error().kind, EdgeErrorKind::MidiInvalidHandle);
    out->playNote({40, 64, 0, 100});
    out->close();
    unsetenv("MELVORE_MODULE_DIR");
}

}  // namespace
}  // namespace melvore
