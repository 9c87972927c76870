#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "document/document_ui.h"
#include "music/tuning.h"
#include "settings/settings.h"
#include "sound/midi_out.h"
#include "sound/silent_midi_out.h"
#include "sound/timed_notes.h"

namespace melvore {

// The document's MIDI output: which device and instrument play, how a fingering sounds, and
// which failures the user hears of. Errors are told only when the output listed devices at
// start-up, so a machine without MIDI devices never shows one.
class ChordSound {
public:
    ChordSound(Settings& settings, DocumentUi& ui);
    ChordSound(const ChordSound&) = delete;
    ChordSound& operator=(const ChordSound&) = delete;
    ~ChordSound();

    // Plays through `midi` from now on; it must outlive this object.
    void connect(MidiOut& midi);
    MidiOut& midi() { return *m_midi; }

    // At the first paint: opens the device of the stored name and sends the instrument.
    // Nothing may wait for the user then, so a failure goes to the status line.
    void open();
    void close();

    // Why nothing sounds, as the user reads it: the failure of the last open that is told;
    // empty while a device is open.
    std::string silenceReason() const;

    SoundSettings soundSettings() const;
    // Plays the fingering; when no device is open the status line says why once more.
    void play(const std::array<std::uint8_t, kStringCount>& frets, const Tuning& tuning,
              StrumOrder order, int startSlot);

    // OK or Apply in the Sound and MIDI Out pages: the user asked, so failures are message
    // boxes.
    void apply(const SoundSettings& sound, const std::string& deviceName);

private:
    Result<void> openDevice();
    Result<void> sendProgram();
    bool told(const Result<void>& result, std::initializer_list<EdgeErrorKind> kinds) const;
    void report(const Result<void>& result, std::initializer_list<EdgeErrorKind> kinds);
    void reportInStatus(const Result<void>& result, std::initializer_list<EdgeErrorKind> kinds);

    Settings& m_settings;
    DocumentUi& m_ui;
    SilentMidiOut m_silent;
    MidiOut* m_midi = &m_silent;
    std::size_t m_deviceCount = 0;
    std::optional<EdgeError> m_openFailure;
};

}  // namespace melvore
