#pragma once

#include <string>

#include "dialogs/sheet_page.h"

#include "sound/midi_out.h"
#include "sound/sound_settings.h"
#include "sound/timed_notes.h"

class QComboBox;
class QLabel;
class QScrollBar;

namespace melvore {

struct SettingRange;

// The Sound page: the instrument, the velocity, how long a note sounds and how far apart the
// strings of a strum start. Test plays the chord handed in (the first fingering, 6th string
// first) on the page's values, and Cancel gives the device back the instrument last applied.
class SoundPage : public SheetPage {
    Q_OBJECT

public:
    SoundPage(const SoundSettings& sound, const StrumSlots& testNotes, MidiOut& midi,
              QWidget* parent = nullptr);

    // The values on the page.
    SoundSettings sound() const;

    // Why nothing sounds, for Test to tell; empty while a device plays.
    void setSilenceReason(std::string reason) { m_silenceReason = std::move(reason); }

    void pageApplied() override;
    void cancelPage() override;

private:
    QScrollBar* addValue(const char* label, const SettingRange& range, const char* highestText,
                         int pageStep, int value);
    void setDefaults();
    void test();

    int m_appliedInstrument;  // what the settings hold
    int m_deviceInstrument;   // what the device plays
    StrumSlots m_testNotes;
    std::string m_silenceReason;
    MidiOut& m_midi;
    QComboBox* m_instruments;
    QScrollBar* m_velocity;
    QScrollBar* m_duration;
    QScrollBar* m_separation;
};

}  // namespace melvore
