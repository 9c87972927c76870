#include <gtest/gtest.h>

#include <optional>

#include "document_fixture.h"
#include "resources/strings.h"
#include "sound/recording_midi_out.h"

namespace melvore {
namespace {

using Call = RecordingMidiOut::Call;
constexpr NoteBit kRootE = 128;

// A started document playing through a recorder with two devices; the stored device name
// is set before the start.
class ChordSoundTest : public ::testing::Test {
protected:
    ChordSoundTest() { midi.devices = {"Synth", "Port"}; }

    void start(const std::string& deviceName = "Synth") {
        settings.change([&](SettingsRecord& record) { record.midiOutputName = deviceName; });
        doc.emplace(settings, ui);
        doc->connectMidiOut(midi);
        doc->finishStartUp();
        doc->openSound();
        midi.calls.clear();
    }

    // The notes and delays a click plays, as (note, delay) pairs.
    std::vector<std::pair<int, int>> played() const {
        std::vector<std::pair<int, int>> notes;
        for (const TimedNote& note : midi.playedNotes()) {
            notes.emplace_back(note.note, note.delayMs);
        }
        return notes;
    }

    RecordingUi ui;
    Settings settings;
    RecordingMidiOut midi;
    std::optional<ChordDocument> doc;
};

TEST_F(ChordSoundTest, ClickOnOpenEMajorStrumsInTheButtonsOrder) {
    start();
    doc->chooseDirectoryChord(kRootE, 0, false);
    ASSERT_EQ(doc->voicing(0).frets, (std::array<std::uint8_t, 6>{0, 0, 1, 2, 2, 0}));

    EXPECT_TRUE(doc->playFingering(0, StrumOrder::LowestFirst, 0));
    EXPECT_EQ(played(), (std::vector<std::pair<int, int>>{
                            {40, 0}, {47, 30}, {52, 60}, {56, 90}, {59, 120}, {64, 150}}));
    EXPECT_EQ(midi.playedNotes().front().velocity, 64);
    EXPECT_EQ(midi.playedNotes().front().durationMs, 2500);

    midi.calls.clear();
    EXPECT_TRUE(doc->playFingering(0, StrumOrder::HighestFirst, 0));
    EXPECT_EQ(played(), (std::vector<std::pair<int, int>>{
                            {64, 0}, {59, 30}, {56, 60}, {52, 90}, {47, 120}, {40, 150}}));

    // A press on the 1st string's column starts there: only it sounds, after 5 separations.
    midi.calls.clear();
    EXPECT_TRUE(doc->playFingering(0, StrumOrder::LowestFirst, 5));
    EXPECT_EQ(played(), (std::vector<std::pair<int, int>>{{64, 150}}));
}

TEST_F(ChordSoundTest, AMutedStringOfAPlayerShapeIsSilent) {
    start();
    doc->togglePlayerShapes();
    doc->chooseDirectoryChord(8, 0, false);  // C major: x32010
    ASSERT_EQ(doc->voicing(0).frets, (std::array<std::uint8_t, 6>{0, 1, 0, 2, 3, kNotPlayed}));
    EXPECT_TRUE(doc->playFingering(0, StrumOrder::LowestFirst, 0));
    EXPECT_EQ(played(), (std::vector<std::pair<int, int>>{
                            {48, 30}, {52, 60}, {55, 90}, {60, 120}, {64, 150}}));
}

TEST_F(ChordSoundTest, PlaysNothingBesideTheFingeringsAndTheScratchPadsEntries) {
    start();
    EXPECT_FALSE(doc->playFingering(0, StrumOrder::LowestFirst, 0));  // no chord yet
    doc->chooseDirectoryChord(kRootE, 0, false);
    EXPECT_FALSE(doc->playFingering(-1, StrumOrder::LowestFirst, 0));
    EXPECT_FALSE(doc->playFingering(doc->voicingCount(), StrumOrder::LowestFirst, 0));
    EXPECT_TRUE(midi.playedNotes().empty());

    // In scratch pad mode the entries play, with a silent 6th string leaving its gap.
    doc->changeScratchPad([](ScratchPad& pad) {
        ScratchPadEntry entry;
        entry.stringFret = {0, 1, 0, 2, 3, 21};
        EXPECT_TRUE(pad.append(entry));
    });
    doc->toggleScratchPad();
    EXPECT_FALSE(doc->playFingering(1, StrumOrder::LowestFirst, 0));
    EXPECT_TRUE(doc->playFingering(0, StrumOrder::LowestFirst, 0));
    EXPECT_EQ(played(), (std::vector<std::pair<int, int>>{
                            {48, 30}, {52, 60}, {55, 90}, {60, 120}, {64, 150}}));
}

TEST_F(ChordSoundTest, StartUpOpensTheNamedDeviceAndSendsTheInstrument) {
    midi.devices = {"Synth", "Port", "Synth"};
    settings.change([](SettingsRecord& record) { record.instrument = 3000; });
    settings.change([&](SettingsRecord& record) { record.midiOutputName = "Synth"; });
    doc.emplace(settings, ui);
    doc->connectMidiOut(midi);
    doc->finishStartUp();
    doc->openSound();
    // Two devices of that name: the later one.
    EXPECT_EQ(midi.calls, (std::vector<Call>{{Call::Kind::Open, 2}, {Call::Kind::SetProgram, 0}}));
    doc.reset();
    EXPECT_EQ(midi.calls.back(), Call{Call::Kind::Close});

    midi.calls.clear();
    start("Gone");  // a name no device has: the first device
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChordSoundTest, StartUpTellsOnlyTheFailuresThatHaveAMessageInTheStatusLine) {
    struct Case {
        std::optional<EdgeErrorKind> openFailure;
        std::optional<EdgeErrorKind> programFailure;
        std::vector<std::string> statuses;
    };
    const Case cases[] = {
        {EdgeErrorKind::MidiAllocated, {}, {kTextMidiAllocated.source}},
        {EdgeErrorKind::MidiNoDevice, {}, {kTextMidiNoDevice.source}},
        {EdgeErrorKind::MidiFailed, {}, {std::string(kTextMidiFailed.source) + " no sound output"}},
        {{}, EdgeErrorKind::MidiBusy, {kTextMidiBusy.source}},
        {{}, EdgeErrorKind::MidiAllocated, {}},  // not a failure of a program change
        // A device that did not open fails the program change too: one line says why.
        {EdgeErrorKind::MidiBadDeviceId,
         EdgeErrorKind::MidiInvalidHandle,
         {kTextMidiBadDeviceId.source}},
    };
    for (const Case& c : cases) {
        ui.statuses.clear();
        if (c.openFailure) {
            midi.openFailure = EdgeError{*c.openFailure, "no sound output"};
        } else {
            midi.openFailure.reset();
        }
        if (c.programFailure) {
            midi.programFailure = EdgeError{*c.programFailure, "detail"};
        } else {
            midi.programFailure.reset();
        }
        start();
        EXPECT_EQ(ui.statuses, c.statuses);
        // Nothing at start-up waits for the user.
        EXPECT_TRUE(ui.messages.empty());
    }

    // Without any device nothing is ever told.
    ui.statuses.clear();
    midi.devices.clear();
    midi.openFailure = EdgeError{EdgeErrorKind::MidiNoDevice, {}};
    start();
    doc->chooseDirectoryChord(kRootE, 0, false);
    EXPECT_TRUE(doc->playFingering(0, StrumOrder::LowestFirst, 0));
    EXPECT_TRUE(ui.statuses.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChordSoundTest, AClickWithoutSoundSaysWhyAgainAndStillPlays) {
    midi.openFailure = EdgeError{EdgeErrorKind::MidiFailed, "no sound output"};
    start();
    const std::string reason = std::string(kTextMidiFailed.source) + "\nno sound output";
    EXPECT_EQ(doc->silenceReason(), reason);
    doc->chooseDirectoryChord(kRootE, 0, false);
    ui.statuses.clear();
    EXPECT_TRUE(doc->playFingering(0, StrumOrder::LowestFirst, 0));
    EXPECT_EQ(ui.statuses,
              (std::vector<std::string>{std::string(kTextMidiFailed.source) + " no sound output"}));
    EXPECT_EQ(midi.playedNotes().size(), 6U);
    EXPECT_TRUE(ui.messages.empty());

    // Choosing a device that opens ends the silence, and the status line forgets it.
    midi.openFailure.reset();
    ui.statuses.clear();
    doc->applySoundSettings(doc->soundSettings(), "Port");
    EXPECT_EQ(doc->silenceReason(), "");
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{""}));
    EXPECT_TRUE(doc->playFingering(0, StrumOrder::LowestFirst, 0));
    EXPECT_EQ(ui.statuses.size(), 1U);
}

TEST_F(ChordSoundTest, ApplyTellsFailuresInMessageBoxes) {
    start();
    midi.openFailure = EdgeError{EdgeErrorKind::MidiFailed, "no sound output"};
    midi.programFailure = EdgeError{EdgeErrorKind::MidiBusy, {}};
    SoundSettings sound = doc->soundSettings();
    sound.instrument = 3000;
    doc->applySoundSettings(sound, "Port");
    ASSERT_EQ(ui.messages.size(), 2U);
    EXPECT_EQ(ui.messages[0].text, kTextMidiBusy.source);
    EXPECT_EQ(ui.messages[1].text, std::string(kTextMidiFailed.source) + "\nno sound output");
    EXPECT_TRUE(ui.statuses.empty());
}

TEST_F(ChordSoundTest, ApplyTakesTheSettingsAndSwitchesTheDevice) {
    start();
    SoundSettings sound = doc->soundSettings();
    doc->applySoundSettings(sound, "Synth");
    EXPECT_TRUE(midi.calls.empty());  // nothing changed

    sound.velocity = 100;
    doc->applySoundSettings(sound, "Synth");
    EXPECT_TRUE(midi.calls.empty());
    EXPECT_EQ(settings->velocity, 100);

    sound.instrument = 3127;
    doc->applySoundSettings(sound, "Port");
    EXPECT_EQ(settings->instrument, 3127);
    EXPECT_EQ(settings->midiOutputName, "Port");
    // The new instrument goes to the old device; the new one is not sent it again.
    EXPECT_EQ(midi.calls,
              (std::vector<Call>{
                  {Call::Kind::SetProgram, 127}, {Call::Kind::Close}, {Call::Kind::Open, 1}}));
}

// The MIDI Out page names the device it shows, where the stored name may be empty (a fresh
// profile) or one no device has any more: confirming the sheet for another page's sake keeps
// the device as it is, and a device without a sound output says nothing in a box.
TEST_F(ChordSoundTest, ApplyKeepsTheDeviceTheStoredNameOpens) {
    const struct {
        const char* stored;
        const char* picked;
        std::vector<Call> calls;
    } cases[] = {
        {"", "Synth", {}},
        {"Gone", "Synth", {}},
        {"", "Port", {{Call::Kind::Close}, {Call::Kind::Open, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.picked);
        midi.openFailure = EdgeError{EdgeErrorKind::MidiFailed, "no sound output"};
        start(c.stored);
        ui.messages.clear();
        doc->applySoundSettings(doc->soundSettings(), c.picked);
        EXPECT_EQ(midi.calls, c.calls);
        EXPECT_EQ(ui.messages.size(), c.calls.empty() ? 0U : 1U);
        EXPECT_EQ(settings->midiOutputName, c.picked);
    }
}

TEST_F(ChordSoundTest, TestNotesAreTheFirstFingeringLowestFirst) {
    start();
    EXPECT_EQ(doc->testNotes(), (StrumSlots{}));
    doc->chooseDirectoryChord(kRootE, 0, false);
    EXPECT_EQ(doc->testNotes(), (StrumSlots{40, 47, 52, 56, 59, 64}));
}

}  // namespace
}  // namespace melvore
