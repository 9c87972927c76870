#pragma once

#include <array>
#include "dialogs/sheet_page.h"

#include "music/notes.h"
#include "music/retuning.h"
#include "sound/midi_out.h"
#include "sound/sound_settings.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace melvore {

class StringTuner;

// The Tuning page: each string is retuned a semitone at a time within its range, "Set
// &Regular" returns to the standard tuning and a second button steps through the open
// tunings A, C, D, E, G, always naming the one it sets next; the list of named tunings sets
// any of them in one choice, and the capo box puts a capo at fret 0 (none) to 12. Each
// string's button sounds its note, and so does every step when sound on adjusting is ticked.
// The page works on a copy; whoever opened it takes `tuning()`, `capo()` and
// `soundOnAdjust()` when it was `modified()`.
class TuningPage : public SheetPage {
    Q_OBJECT

public:
    TuningPage(const Tuning& tuning, int capo, const NoteNameTable& names, bool soundOnAdjust,
               const SoundSettings& sound, MidiOut& midi, QWidget* parent = nullptr);

    const Tuning& tuning() const { return m_tuning; }
    int capo() const;
    bool soundOnAdjust() const;

private:
    void addString(int string, int column);
    void retune(int string, int direction);
    void setRegular();
    void setNextOpenTuning();
    void setNamedTuning(int row);
    // The list of named tunings and the capo box, on the page's row `row`.
    void addTuningListAndCapo(int capo, int row);
    void sound(int string);
    // Shows the tuning: the names, what it is and what the buttons would set.
    void showTuning();

    Tuning m_tuning;
    const NoteNameTable& m_names;
    SoundSettings m_sound;
    MidiOut& m_midi;
    OpenTuningCycle m_cycle;
    std::array<StringTuner*, kStringCount> m_tuners{};
    QCheckBox* m_soundOnAdjust;
    QPushButton* m_regular;
    QPushButton* m_openTuning;
    QLabel* m_openTuningName;
    QListWidget* m_namedTunings;
    QSpinBox* m_capo;
};

}  // namespace melvore
