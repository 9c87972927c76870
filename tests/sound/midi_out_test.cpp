/*
 * Tests deviceIndexByName on a table of device lists and names. A second test checks that
 * openByName, run on a RecordingMidiOut, opens the index the lookup gives and hands back the
 * device's open failure unchanged.
 */
#include "sound/midi_out.h"

#include <gtest/gtest.h>

#include "sound/recording_midi_out.h"

namespace melvore {
namespace {

using Names = std::vector<std::string>;
using Call = RecordingMidiOut::Call;

struct LookupCase {
    const char* what;
    Names devices;
    const char* name;
    int index;
};

// In these cases the last exact, case-sensitive match wins. Any miss, including an empty name or
// an empty list, gives index 0.
TEST(DeviceIndexByNameTest, FindsTheLastExactMatchOrTheFirstDevice) {
    const LookupCase cases[] = {
        {"the only match", {"Software synthesizer", "USB MIDI"}, "USB MIDI", 1},
        {"the later of two with the same name", {"Port", "Synth", "Port"}, "Port", 2},
        {"no match", {"Software synthesizer", "USB MIDI"}, "Gone", 0},
        {"case counts", {"Software synthesizer", "USB MIDI"}, "usb midi", 0},
        {"a leading part is not a match", {"Software synthesizer", "USB MIDI"}, "USB", 0},
        {"empty name on first run", {"Software synthesizer", "USB MIDI"}, "", 0},
        {"no devices", {}, "USB MIDI", 0},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(deviceIndexByName(c.devices, c.name), c.index) << c.what;
    }
}

TEST(MidiOutTest, OpenByNameOpensTheDeviceFoundAndPassesItsFailureOn) {
    RecordingMidiOut midi;
    midi.devices = {"Software synthesizer", "USB MIDI", "USB MIDI"};
    EXPECT_TRUE(midi.openByName("USB MIDI").ok());

    // The failure is set only after the first open, so just the second open fails. "Gone" matches
    // nothing, so that open falls back to index 0, which gives the logged calls Open 2 and then
    // Open 0.
    midi.openFailure = EdgeError{EdgeErrorKind::MidiAllocated, "USB MIDI"};
    const Result<void> second = midi.openByName("Gone");
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error().kind, EdgeErrorKind::MidiAllocated);

    EXPECT_EQ(midi.calls, (std::vector<Call>{{Call::Kind::Open, 2}, {Call::Kind::Open, 0}}));
}

}  // namespace
}  // namespace melvore
