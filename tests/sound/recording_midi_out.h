/*
 * Implements MidiOut as a test double. Each override appends a Call to the public calls vector, in
 * the order the calls arrive. open and setProgram also return the failure held in openFailure or
 * programFailure, and success when none is set. Tests fill devices and the failures beforehand,
 * then read calls directly or through playedNotes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sound/midi_out.h"

namespace melvore {

// A MIDI output that keeps every call, in order, for tests to look at. Failures to give are
// set per operation beforehand.
class RecordingMidiOut : public MidiOut {
public:
    // The defaulted equality compares kind, value and note, so tests can compare whole call lists.
    // Open, Close and SetProgram leave note value-initialised.
    struct Call {
        enum class Kind { Open, Close, SetProgram, PlayNote } kind;
        int value = 0;  // the device index or the program
        TimedNote note{};

        bool operator==(const Call&) const = default;
    };

    std::vector<std::string> deviceNames() const override { return devices; }
    Result<void> open(int index) override {
        calls.push_back({Call::Kind::Open, index});
        return answer(openFailure);
    }
    void close() override { calls.push_back({Call::Kind::Close}); }
    Result<void> setProgram(std::uint8_t program) override {
        // The 8-bit program widens into value.
        calls.push_back({Call::Kind::SetProgram, program});
        return answer(programFailure);
    }
    void playNote(const TimedNote& note) override {
        calls.push_back({Call::Kind::PlayNote, 0, note});
    }

    // Gathers the notes of PlayNote calls in recorded order and skips every other kind.
    std::vector<TimedNote> playedNotes() const {
        std::vector<TimedNote> notes;
        for (const Call& call : calls) {
            if (call.kind == Call::Kind::PlayNote) {
                notes.push_back(call.note);
            }
        }
        return notes;
    }

    std::vector<std::string> devices;
    std::optional<EdgeError> openFailure;
    std::optional<EdgeError> programFailure;
    std::vector<Call> calls;

private:
    // A stored failure is not consumed, so it is returned on every later call until a test clears
    // it.
    static Result<void> answer(const std::optional<EdgeError>& failure) {
        if (failure) {
            return *failure;
        }
        return {};
    }
};

}  // namespace melvore
