/*
 * Builds the Tuning page on a grid. The top two rows hold six string tuners with their sound
 * buttons, then come the sound-on-adjust box, the regular and open-tuning buttons, and finally the
 * named-tuning list and the capo box. Every action that changes the tuning replaces the page's
 * copy m_tuning, marks the page modified and calls showTuning. showTuning rewrites the names, the
 * open-tuning cycle, the button states and the list selection from that copy. Notes go straight to
 * the MIDI device with the sound settings given at construction.
 */
#include "dialogs/tuning_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "dialogs/string_tuner.h"
#include "settings/setting_descriptors.h"
#include "sound/timed_notes.h"

namespace melvore {

namespace {

// What the strings are called, from the 1st (index 0) to the 6th.
constexpr std::array<const char*, kStringCount> kStringNames = {
    QT_TRANSLATE_NOOP("melvore::TuningPage", "1st"),
    QT_TRANSLATE_NOOP("melvore::TuningPage", "2nd"),
    QT_TRANSLATE_NOOP("melvore::TuningPage", "3rd"),
    QT_TRANSLATE_NOOP("melvore::TuningPage", "4th"),
    QT_TRANSLATE_NOOP("melvore::TuningPage", "5th"),
    QT_TRANSLATE_NOOP("melvore::TuningPage", "6th")};

// Not auto-default, so a focused page button does not take over the dialog's Return key.
QPushButton* makeButton(const QString& text, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TuningPage::TuningPage(const Tuning& tuning, int capo, const NoteNameTable& names,
                       bool soundOnAdjust, const SoundSettings& sound, MidiOut& midi,
                       QWidget* parent)
    : SheetPage(parent),
      m_tuning(tuning),
      m_names(names),
      m_sound(sound),
      m_midi(midi),
      m_soundOnAdjust(new QCheckBox(tr("Enable sound on adjusting tuning"), this)),
      m_regular(makeButton(tr("Set &Regular"), "regularButton", this)),
      m_openTuning(makeButton(QString(), "openTuningButton", this)),
      m_openTuningName(new QLabel(this)),
      m_namedTunings(new QListWidget(this)),
      m_capo(new QSpinBox(this)) {
    // The grid must exist before addString and addTuningListAndCapo, which fetch it through
    // layout().
    auto* grid = new QGridLayout(this);
    // The strings from the 6th on the left to the 1st on the right, as they are listed.
    for (int string = kStringCount - 1; string >= 0; --string) {
        // String index 5 (the 6th string) lands in column 0, and index 0 in column 5.
        addString(string, kStringCount - 1 - string);
    }

    m_soundOnAdjust->setObjectName("soundOnAdjust");
    m_soundOnAdjust->setChecked(soundOnAdjust);
    connect(m_soundOnAdjust, &QCheckBox::toggled, this, [this] { setModified(true); });
    grid->addWidget(m_soundOnAdjust, 2, 0, 1, kStringCount);

    connect(m_regular, &QPushButton::clicked, this, &TuningPage::setRegular);
    m_openTuning->setAccessibleDescription(tr("Sets the open tuning it names"));
    connect(m_openTuning, &QPushButton::clicked, this, &TuningPage::setNextOpenTuning);
    m_openTuningName->setObjectName("openTuningName");
    m_openTuningName->setAccessibleName(tr("Open tuning"));
    grid->addWidget(m_regular, 3, 0, 1, 2);
    grid->addWidget(m_openTuning, 3, 2, 1, 2);
    grid->addWidget(m_openTuningName, 3, 4, 1, 2);
    // showTuning runs last, once the tuners, buttons and list all exist, because it writes to each
    // of them.
    addTuningListAndCapo(capo, 4);
    showTuning();
}

void TuningPage::addTuningListAndCapo(int capo, int row) {
    m_namedTunings->setObjectName("namedTunings");
    m_namedTunings->setAccessibleName(tr("Named tunings"));
    for (const NamedTuning& named : kNamedTunings) {
        m_namedTunings->addItem(QString::fromUtf8(named.name));
    }
    // The list is as high as its rows, so that every tuning shows without scrolling.
    m_namedTunings->setFixedHeight(m_namedTunings->sizeHintForRow(0) * kNamedTuningCount +
                                   2 * m_namedTunings->frameWidth());
    // showTuning also changes the current row, but it blocks the list's signals, so only user
    // choices reach setNamedTuning.
    connect(m_namedTunings, &QListWidget::currentRowChanged, this, &TuningPage::setNamedTuning);
    auto* tuningsLabel = new QLabel(tr("&Tunings"), this);
    tuningsLabel->setBuddy(m_namedTunings);

    const SettingRange& range = rangeOf(&SettingsRecord::capo);
    m_capo->setObjectName("capo");
    m_capo->setAccessibleName(tr("Capo"));
    m_capo->setAccessibleDescription(tr("The fret the capo clamps; 0 for none"));
    m_capo->setRange(range.lowest, range.highest);
    m_capo->setValue(capo);
    connect(m_capo, &QSpinBox::valueChanged, this, [this] { setModified(true); });
    auto* capoLabel = new QLabel(tr("&Capo"), this);
    capoLabel->setBuddy(m_capo);

    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(tuningsLabel, row, 0, Qt::AlignTop);
    grid->addWidget(m_namedTunings, row, 1, 1, 2);
    grid->addWidget(capoLabel, row, 4, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(m_capo, row, 5, Qt::AlignTop);
}

void TuningPage::addString(int string, int column) {
    const QString name = tr(kStringNames[string]);
    auto* tuner = new StringTuner(tr("%1 string").arg(name), this);
    tuner->setObjectName(QString("tuner%1").arg(string + 1));
    tuner->setAccessibleDescription(tr("Up and Down retune the string a semitone"));
    connect(tuner, &StringTuner::stepped, this,
            [this, string](int direction) { retune(string, direction); });
    m_tuners[string] = tuner;

    auto* soundButton = makeButton(name, QString("sound%1").arg(string + 1), this);
    soundButton->setAccessibleName(tr("Sound the %1 string").arg(name));
    connect(soundButton, &QPushButton::clicked, this, [this, string] { sound(string); });

    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(tuner, 0, column);
    grid->addWidget(soundButton, 1, column);
}

int TuningPage::capo() const {
    return m_capo->value();
}

bool TuningPage::soundOnAdjust() const {
    return m_soundOnAdjust->isChecked();
}

void TuningPage::retune(int string, int direction) {
    // The note is played after the retune, so the new pitch is heard.
    m_tuning = retuneString(m_tuning, string, direction);
    if (soundOnAdjust()) {
        sound(string);
    }
    setModified(true);
    showTuning();
}

void TuningPage::setRegular() {
    m_tuning = kStandardTuning;
    setModified(true);
    showTuning();
}

void TuningPage::setNextOpenTuning() {
    // m_cycle.next comes from the last showTuning, which recomputes it from the new tuning, so
    // repeated clicks walk through the open tunings.
    m_tuning = openTuning(m_cycle.next).tuning;
    setModified(true);
    showTuning();
}

void TuningPage::setNamedTuning(int row) {
    // Row -1, sent when the current row is cleared, is ignored, as is any row past the table.
    if (row < 0 || row >= kNamedTuningCount) {
        return;
    }
    m_tuning = kNamedTunings[static_cast<std::size_t>(row)].tuning;
    setModified(true);
    showTuning();
}

void TuningPage::sound(int string) {
    // The string's pitch is taken from the page's copy, so the note reflects retunes that are not
    // yet applied.
    m_midi.playNote(singleNote(m_tuning.pitches[string], m_sound));
}

void TuningPage::showTuning() {
    for (int string = 0; string < kStringCount; ++string) {
        // A note missing from the table (index -1) leaves the tuner blank.
        const int index = noteIndexOf(m_tuning.notes[string]);
        m_tuners[string]->setName(index < 0 ? QString() : QString::fromStdString(m_names[index]));
    }
    m_cycle = recognizeOpenTuning(m_tuning);
    // Set Regular is disabled when the pitches are already standard.
    m_regular->setEnabled(!hasStandardPitches(m_tuning));
    // A current of 0 shows no open-tuning name.
    m_openTuningName->setText(m_cycle.current == 0 ? QString() : openTuning(m_cycle.current).name);
    m_openTuning->setText(tr("Set &%1").arg(openTuning(m_cycle.next).name));
    // The list is matched on pitches only, so any tuning with the same pitches as a named one
    // selects that row.
    const auto named = std::ranges::find(kNamedTunings, m_tuning.pitches,
                                         [](const NamedTuning& t) { return t.tuning.pitches; });
    // The blocker keeps this selection from re-entering setNamedTuning and marking the page
    // modified. When nothing matches, -1 clears the row.
    const QSignalBlocker quiet(m_namedTunings);
    m_namedTunings->setCurrentRow(
        named == kNamedTunings.end() ? -1 : static_cast<int>(named - kNamedTunings.begin()));
}

}  // namespace melvore
