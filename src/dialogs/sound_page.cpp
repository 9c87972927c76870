/*
 * Builds the Sound page on one grid: an instrument combo box, then three scroll-bar rows for
 * velocity, note duration and note separation, then the Default and Test buttons. sound() reads
 * the widgets back into SoundSettings. The page tracks two instruments, the one applied and the
 * one the MIDI device last received, so that pageApplied and cancelPage can put the device back
 * after Test changed it.
 */
#include "dialogs/sound_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "dialogs/run_modal.h"
#include "resources/instrument_names.h"
#include "settings/setting_descriptors.h"

namespace melvore {

namespace {

// An E major chord, 6th string first: what Test plays when no chord is shown.
constexpr StrumSlots kEMajor = {40, 47, 52, 56, 59, 64};

}  // namespace

SoundPage::SoundPage(const SoundSettings& sound, const StrumSlots& testNotes, MidiOut& midi,
                     QWidget* parent)
    : SheetPage(parent),
      m_appliedInstrument(sound.instrument),
      m_deviceInstrument(sound.instrument),
      m_testNotes(testNotes == StrumSlots{} ? kEMajor : testNotes),
      m_midi(midi),
      m_instruments(new QComboBox(this)) {
    auto* grid = new QGridLayout(this);
    auto* instrumentLabel = new QLabel(tr("Instrument"), this);
    instrumentLabel->setBuddy(m_instruments);
    m_instruments->setObjectName("instrumentList");
    m_instruments->setAccessibleName(tr("Instrument"));
    for (const Text& name : kInstrumentNames) {
        m_instruments->addItem(QString::fromStdString(translated(name)));
    }
    // Combo rows count from kFirstInstrument. An instrument below it, or one past the last name,
    // selects row -1, and sound() then reports the applied instrument.
    const int program = sound.instrument - kFirstInstrument;
    m_instruments->setCurrentIndex(program >= 0 && program < m_instruments->count() ? program : -1);
    connect(m_instruments, &QComboBox::currentIndexChanged, this, [this] { setModified(true); });
    grid->addWidget(instrumentLabel, 0, 0, 1, 4);
    grid->addWidget(m_instruments, 1, 0, 1, 4);

    using R = SettingsRecord;
    m_velocity = addValue(QT_TR_NOOP("Velocity:"), rangeOf(&R::velocity), "%1", 5, sound.velocity);
    m_velocity->setObjectName("velocity");
    m_duration = addValue(QT_TR_NOOP("Note Duration:"), rangeOf(&R::duration), QT_TR_NOOP("%1ms"),
                          100, sound.duration);
    m_duration->setObjectName("duration");
    m_separation = addValue(QT_TR_NOOP("Note Separation:"), rangeOf(&R::separation),
                            QT_TR_NOOP("%1ms"), 100, sound.separation);
    m_separation->setObjectName("separation");

    auto* defaults = new QPushButton(tr("&Default"), this);
    defaults->setObjectName("defaultButton");
    defaults->setAutoDefault(false);
    connect(defaults, &QPushButton::clicked, this, &SoundPage::setDefaults);
    auto* testButton = new QPushButton(tr("&Test"), this);
    testButton->setObjectName("testButton");
    testButton->setAutoDefault(false);
    connect(testButton, &QPushButton::clicked, this, &SoundPage::test);
    // The buttons take the first free row after the value rows that addValue appended.
    const int row = grid->rowCount();
    grid->addWidget(defaults, row, 0, 1, 2);
    grid->addWidget(testButton, row, 2, 1, 2);
}

// The bar's ends are labelled with its range, the highest written as `highestText` says,
// and the value beside it is right-aligned in the width of the highest.
QScrollBar* SoundPage::addValue(const char* label, const SettingRange& range,
                                const char* highestText, int pageStep, int value) {
    // The constructor installed the grid as this page's layout before calling here, so the cast
    // holds.
    auto* grid = static_cast<QGridLayout*>(layout());
    const int row = grid->rowCount();
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setRange(range.lowest, range.highest);
    bar->setSingleStep(1);
    bar->setPageStep(pageStep);
    bar->setValue(value);
    bar->setFocusPolicy(Qt::StrongFocus);
    // chopped(1) drops the label's last character, the colon, for the accessible name: "Velocity:"
    // becomes "Velocity".
    bar->setAccessibleName(tr(label).chopped(1));
    auto* name = new QLabel(tr(label), this);
    auto* shown = new QLabel(this);
    // The width is the number of digits in the highest value. A highest of 1000 gives 4, so 50
    // shows as two spaces and 50.
    const auto width = static_cast<int>(QString::number(range.highest).size());
    const auto show = [shown, width](int number) {
        shown->setText(QString("%1").arg(number, width));
    };
    show(bar->value());
    connect(bar, &QScrollBar::valueChanged, shown, show);
    connect(bar, &QScrollBar::valueChanged, this, [this] { setModified(true); });
    grid->addWidget(name, row, 0);
    grid->addWidget(shown, row, 3);
    grid->addWidget(new QLabel(QString::number(range.lowest), this), row + 1, 0);
    grid->addWidget(bar, row + 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr(highestText).arg(range.highest), this), row + 1, 3);
    return bar;
}

SoundSettings SoundPage::sound() const {
    const int program = m_instruments->currentIndex();
    return {program < 0 ? m_appliedInstrument : kFirstInstrument + program, m_velocity->value(),
            m_duration->value(), m_separation->value()};
}

void SoundPage::setDefaults() {
    const SoundSettings defaults(defaultSettings());
    m_velocity->setValue(defaults.velocity);
    m_duration->setValue(defaults.duration);
    m_separation->setValue(defaults.separation);
    // setValue and setCurrentIndex emit the same signals as user edits, so Default marks the page
    // modified when any value actually differs.
    m_instruments->setCurrentIndex(programForInstrument(defaults.instrument));
}

void SoundPage::test() {
    // The reason is shown, but the notes are still sent afterwards.
    if (!m_silenceReason.empty()) {
        showDialogMessage(this, m_silenceReason.c_str());
    }
    const SoundSettings page = sound();
    // The device is reprogrammed only when the page's instrument differs from what it last
    // received. Recording that instrument lets Apply and Cancel restore the device.
    if (page.instrument != m_deviceInstrument) {
        // The page's own program changes are not reported.
        static_cast<void>(m_midi.setProgram(programForInstrument(page.instrument)));
        m_deviceInstrument = page.instrument;
    }
    for (const TimedNote& note : strumNotes(m_testNotes, 0, page)) {
        m_midi.playNote(note);
    }
}

// Applying a new instrument sends it to the device; applying the one the settings held sends
// nothing, so the page puts back that one itself when Test left the device on another.
void SoundPage::pageApplied() {
    // Example: the applied instrument is 25, Test tried 30, and the user went back to 25 and
    // applied. Applying 25 sends nothing by itself, so the page sends 25 here.
    const int instrument = sound().instrument;
    if (instrument == m_appliedInstrument && m_deviceInstrument != instrument) {
        static_cast<void>(m_midi.setProgram(programForInstrument(instrument)));
    }
    // Both now name the applied instrument, so a later Cancel sends nothing unless Test changes
    // the device again.
    m_appliedInstrument = instrument;
    m_deviceInstrument = instrument;
}

void SoundPage::cancelPage() {
    // Only the device is restored here; the page's widgets keep their values.
    if (m_deviceInstrument != m_appliedInstrument) {
        static_cast<void>(m_midi.setProgram(programForInstrument(m_appliedInstrument)));
    }
}

}  // namespace melvore
