/*
 * Tests three parts of the sound stack. NoteScheduler's timing, cancellation and non-blocking
 * schedule are checked with a SinkRecord that collects messages from the scheduler's thread.
 * MidiOutChain's numbering and open, close and failure handling are checked over RecordingMidiOut
 * sources. FluidSynthOut is checked playing live into ALSA's null device, and failing with a
 * reason when it has no output or no soundfont.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "sound/recording_midi_out.h"
#include "sound/timed_notes.h"
#include "sound_devices/fluid_synth_out.h"
#include "sound_devices/midi_out_chain.h"
#include "sound_devices/note_scheduler.h"

namespace melvore {
namespace {

// What a scheduler sent, in order; a test waits for a number of messages.
class SinkRecord {
public:
    NoteScheduler::Sink sink() {
        // The lambda captures this, so the record must outlive any scheduler that holds the sink.
        // Each message is stored under the lock and wakes waitFor.
        return [this](std::uint8_t note, std::uint8_t velocity) {
            const std::lock_guard lock(m_mutex);
            m_messages.emplace_back(note, velocity);
            m_arrived.notify_all();
        };
    }

    std::vector<std::pair<int, int>> waitFor(std::size_t count) {
        std::unique_lock lock(m_mutex);
        // Waits at most 30 seconds, then returns whatever has arrived, so a short list fails the
        // comparison instead of hanging the test.
        m_arrived.wait_for(lock, std::chrono::seconds(30),
                           [&] { return m_messages.size() >= count; });
        return m_messages;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<std::pair<int, int>> m_messages;
};

TEST(NoteScheduler, StartsAndEndsNotesInTimeOrder) {
    SinkRecord record;
    NoteScheduler scheduler(record.sink());
    // Queued out of order; each note ends well before the next starts.
    scheduler.schedule({52, 90, 600, 100});
    scheduler.schedule({40, 80, 0, 100});
    scheduler.schedule({47, 0, 300, 100});  // velocity 0 still sounds, as quietly as can be
    // Messages come in time order: 40 from 0 to 100, 47 from 300 to 400, and 52 from 600 to 700. A
    // velocity of 0 is sent as 1, because a MIDI note-on with velocity 0 means note-off.
    const std::vector<std::pair<int, int>> expected = {{40, 80}, {40, 0},  {47, 1},
                                                       {47, 0},  {52, 90}, {52, 0}};
    EXPECT_EQ(record.waitFor(6), expected);
}

TEST(NoteScheduler, CancelEndsSoundingNotesAndDropsTheOnesToCome) {
    SinkRecord record;
    {
        NoteScheduler scheduler(record.sink());
        scheduler.schedule({40, 64, 0, 60'000});
        scheduler.schedule({64, 64, 60'000, 100});
        scheduler.schedule({0, 64, 0, 100});  // note 0 is silence
        // Waits until the first note has started, so that cancel meets a note that is sounding.
        record.waitFor(1);
        // Cancel sends the off for note 40 and drops note 64, which is due at 60 000.
        scheduler.cancel();
    }  // the thread ends at once, not after a minute
    // Note 0 sends nothing at all, so only note 40's on and off appear.
    const std::vector<std::pair<int, int>> expected = {{40, 64}, {40, 0}};
    EXPECT_EQ(record.waitFor(2), expected);
}

TEST(NoteScheduler, ASinkThatWaitsDoesNotHoldUpTheNextNote) {
    // The first message waits half a second, as a synthesizer loading its soundfont does.
    std::mutex mutex;
    std::condition_variable entered;
    bool waiting = false;
    SinkRecord record;
    NoteScheduler scheduler(
        [&, recordSink = record.sink()](std::uint8_t note, std::uint8_t velocity) {
            // Only the first call into the sink sleeps; later calls pass straight through to the
            // record.
            bool first = false;
            {
                const std::lock_guard lock(mutex);
                first = !waiting;
                waiting = true;
            }
            if (first) {
                entered.notify_all();
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
            recordSink(note, velocity);
        });
    scheduler.schedule({40, 64, 0, 100});
    {
        std::unique_lock lock(mutex);
        // Blocks until the sink is inside the first message, so the second schedule is timed while
        // the sink is busy.
        entered.wait(lock, [&] { return waiting; });
    }
    const auto before = std::chrono::steady_clock::now();
    scheduler.schedule({47, 64, 0, 100});
    // schedule must return within 100 ms even though the sink is still sleeping for 500.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    // Both notes start at 0 and end at 100, so both ons come before both offs.
    const std::vector<std::pair<int, int>> expected = {{40, 64}, {47, 64}, {40, 0}, {47, 0}};
    EXPECT_EQ(record.waitFor(4), expected);
}

// sources receives raw pointers to the outputs the chain takes over, so they are valid only while
// the chain lives.
std::unique_ptr<MidiOutChain> chainOf(std::vector<std::vector<std::string>> names,
                                      std::vector<RecordingMidiOut*>& sources) {
    std::vector<std::unique_ptr<MidiOut>> owned;
    for (auto& devices : names) {
        auto source = std::make_unique<RecordingMidiOut>();
        source->devices = std::move(devices);
        sources.push_back(source.get());
        owned.push_back(std::move(source));
    }
    return std::make_unique<MidiOutChain>(std::move(owned));
}

TEST(MidiOutChain, NumbersTheDevicesOfAllSourcesInTurnAndPlaysOnTheOpenOne) {
    std::vector<RecordingMidiOut*> sources;
    const auto chain = chainOf({{"Synth"}, {"Port A", "Port B"}}, sources);
    // Devices are numbered across sources in turn, so chain index 2 is index 1 of the second
    // source.
    EXPECT_EQ(chain->deviceNames(), (std::vector<std::string>{"Synth", "Port A", "Port B"}));

    ASSERT_TRUE(chain->open(2).ok());
    ASSERT_TRUE(chain->setProgram(25).ok());
    chain->playNote({40, 64, 0, 100});
    using Kind = RecordingMidiOut::Call::Kind;
    EXPECT_EQ(sources[1]->calls,
              (std::vector<RecordingMidiOut::Call>{
                  {Kind::Open, 1}, {Kind::SetProgram, 25}, {Kind::PlayNote, 0, {40, 64, 0, 100}}}));

    // Opening another device closes this one first.
    ASSERT_TRUE(chain->open(0).ok());
    // The close is the last call on the old source, and the open is the first call on the new one.
    EXPECT_EQ(sources[1]->calls.back().kind, Kind::Close);
    EXPECT_EQ(sources[0]->calls.front().kind, Kind::Open);
}

TEST(MidiOutChain, ReportsBadNumbersAndPlaysNothingWhenClosed) {
    std::vector<RecordingMidiOut*> sources;
    const auto chain = chainOf({{"Synth"}}, sources);
    // -1 and 1 both lie outside the single device's range of 0 to 0.
    for (const int index : {-1, 1}) {
        const Result<void> opened = chain->open(index);
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().kind, EdgeErrorKind::MidiBadDeviceId);
    }
    ASSERT_FALSE(chain->setProgram(1).ok());
    // With nothing open, setProgram fails with MidiInvalidHandle, and playNote reaches no source.
    EXPECT_EQ(chain->setProgram(1).error().kind, EdgeErrorKind::MidiInvalidHandle);
    chain->playNote({40, 64, 0, 100});
    EXPECT_TRUE(sources[0]->calls.empty());

    std::vector<RecordingMidiOut*> none;
    // The chain's only source lists no devices, so even index 0 has nothing to open.
    const Result<void> noDevice = chainOf({{}}, none)->open(0);
    ASSERT_FALSE(noDevice.ok());
    EXPECT_EQ(noDevice.error().kind, EdgeErrorKind::MidiNoDevice);

    // A failed open leaves nothing open, so setProgram still reports an invalid handle.
    sources[0]->openFailure = EdgeError{EdgeErrorKind::MidiAllocated, {}};
    ASSERT_FALSE(chain->open(0).ok());
    EXPECT_EQ(chain->setProgram(1).error().kind, EdgeErrorKind::MidiInvalidHandle);
}

// Live output into ALSA's null device: real synthesis, no sound card.
const AudioOutput kNullOutput{"alsa", "null"};

TEST(FluidSynthOut, PlaysLiveIntoAnOutputAndClosesWithNotesPending) {
    FluidSynthOut synth(findSoundFont(), kNullOutput);
    EXPECT_EQ(synth.devices(), std::vector<DeviceInfo>{FluidSynthOut::deviceInfo()});
    EXPECT_EQ(synth.deviceNames(), std::vector<std::string>{"Software synthesizer"});
    // Before open, setProgram fails the same way a closed chain does.
    EXPECT_EQ(synth.setProgram(25).error().kind, EdgeErrorKind::MidiInvalidHandle);

    const Result<void> opened = synth.open(0);
    ASSERT_TRUE(opened.ok()) << userMessage(opened.error());
    EXPECT_TRUE(synth.waitForSoundFont());
    EXPECT_TRUE(synth.setProgram(25).ok());
    // 128 lies outside MIDI's program range of 0 to 127.
    EXPECT_EQ(synth.setProgram(128).error().kind, EdgeErrorKind::MidiInvalidParameter);
    for (const TimedNote& note :
         strumNotes({40, 47, 52, 56, 59, 64}, 0, SoundSettings{defaultSettings()})) {
        synth.playNote(note);
    }
    synth.playNote({64, 100, 60'000, 60'000});
    synth.close();                     // returns at once, the pending note dropped
    synth.playNote({40, 64, 0, 100});  // closed: dropped
}

TEST(FluidSynthOut, WithoutASoundOutputOrSoundFontOpenFailsWithAReason) {
    FluidSynthOut noOutput(findSoundFont(), {"alsa", "no-such-device"});
    const Result<void> opened = noOutput.open(0);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().kind, EdgeErrorKind::MidiFailed);
    EXPECT_NE(userMessage(opened.error()).find("No sound output"), std::string::npos);
    // playNote on a synth whose open failed must return without playing.
    noOutput.playNote({40, 64, 0, 100});

    FluidSynthOut noSoundFont(std::nullopt, kNullOutput);
    ASSERT_FALSE(noSoundFont.open(0).ok());
    EXPECT_FALSE(noSoundFont.waitForSoundFont());
    // Index 1 is rejected as a bad device id, since the synth offers only index 0.
    EXPECT_EQ(noSoundFont.open(1).error().kind, EdgeErrorKind::MidiBadDeviceId);
}

}  // namespace
}  // namespace melvore
