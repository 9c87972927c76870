/*
 * Builds a settings page that lists the output devices by name in a sorted combo box and shows the
 * chosen device's technology, voice count, note count and features. The constructor fills the
 * list, turns the stored name into a device number and selects it. Activating an entry runs pick,
 * which maps the entry's text back to a device number and refreshes the labels through
 * showCapabilities. Combo positions follow alphabetical order, while m_deviceNumber indexes
 * m_devices in their given order, so the two are linked only through m_deviceName.
 */
#include "dialogs/midi_out_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "resources/strings.h"

namespace melvore {

MidiOutPage::MidiOutPage(const std::string& deviceName, std::vector<DeviceInfo> devices,
                         QWidget* parent)
    : SheetPage(parent),
      m_devices(std::move(devices)),
      m_deviceName(deviceName),
      m_deviceList(new QComboBox(this)),
      m_features(new QListWidget(this)) {
    auto* grid = new QGridLayout(this);
    const QString outputDevice = QString::fromStdString(translated(kTextOutputDevice));
    auto* deviceLabel = new QLabel(outputDevice, this);
    deviceLabel->setBuddy(m_deviceList);
    m_deviceList->setObjectName("deviceList");
    m_deviceList->setAccessibleName(outputDevice);
    grid->addWidget(deviceLabel, 0, 0, 1, 2);
    grid->addWidget(m_deviceList, 1, 0, 1, 2);
    m_technology =
        addValue(kTextTechnology, QString::fromStdString(translated(kTextTechnologyUnrecognised)));
    m_technology->setObjectName("technology");
    m_voices = addValue(kTextNumberOfVoices, {});
    m_voices->setObjectName("voices");
    m_notes = addValue(kTextNumberOfNotes, {});
    m_notes->setObjectName("notes");
    const QString features = QString::fromStdString(translated(kTextFeaturesSupported));
    auto* featuresLabel = new QLabel(features, this);
    featuresLabel->setBuddy(m_features);
    m_features->setObjectName("features");
    m_features->setAccessibleName(features);
    m_features->setSortingEnabled(true);
    // Counted after the three addValue rows, so the features list lands below them.
    const int row = grid->rowCount();
    grid->addWidget(featuresLabel, row, 0, Qt::AlignTop);
    grid->addWidget(m_features, row, 1);

    // With no stored name the first device is chosen. When several devices share the name, the
    // last one wins. When no name matches, m_deviceNumber stays 0. Example: devices "Synth B" and
    // "Synth A" with an empty name give m_deviceName "Synth B" and device number 0.
    for (std::size_t number = 0; number < m_devices.size(); ++number) {
        const std::string& name = m_devices[number].name;
        if (number == 0 && m_deviceName.empty()) {
            m_deviceName = name;
        }
        if (name == m_deviceName) {
            m_deviceNumber = static_cast<int>(number);
        }
        m_deviceList->addItem(QString::fromStdString(name));
    }
    // Sorting moves "Synth A" to position 0, so positions no longer equal device numbers;
    // selectName finds "Synth B" by its text instead, at position 1.
    m_deviceList->model()->sort(0);
    selectName();
    // This is false only when m_devices is empty, since m_deviceNumber starts at 0; the check
    // keeps showCapabilities from indexing an empty vector.
    if (m_deviceNumber < static_cast<int>(m_devices.size())) {
        showCapabilities();
    }
    connect(m_deviceList, &QComboBox::activated, this, &MidiOutPage::pick);
    // Any activation marks the page modified, even of the entry already shown.
    connect(m_deviceList, &QComboBox::activated, this, [this] { setModified(true); });
}

QLabel* MidiOutPage::addValue(const Text& name, const QString& text) {
    const QString label = QString::fromStdString(translated(name));
    // The cast relies on the constructor having installed a QGridLayout before any call.
    auto* grid = static_cast<QGridLayout*>(layout());
    const int row = grid->rowCount();
    auto* value = new QLabel(text, this);
    value->setAccessibleName(label);
    value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// The list's own search: the first entry that starts with the name, whatever the case.
void MidiOutPage::selectName() {
    m_deviceList->setCurrentIndex(
        m_deviceName.empty()
            ? -1
            : m_deviceList->findText(QString::fromStdString(m_deviceName), Qt::MatchStartsWith));
}

void MidiOutPage::pick(int position) {
    if (position < 0) {
        return;
    }
    m_deviceName = m_deviceList->itemText(position).toStdString();
    // The same rule as the constructor applies: the last device with the matching name sets the
    // number.
    for (std::size_t number = 0; number < m_devices.size(); ++number) {
        if (m_devices[number].name == m_deviceName) {
            m_deviceNumber = static_cast<int>(number);
        }
    }
    selectName();
    showCapabilities();
}

void MidiOutPage::showCapabilities() {
    m_features->clear();
    const DeviceInfo& device = m_devices[static_cast<std::size_t>(m_deviceNumber)];
    m_technology->setText(QString::fromStdString(technologyText(device.technology)));
    m_voices->setText(QString::number(device.voices));
    m_notes->setText(QString::number(device.notes));
    for (const std::string& feature : featureTexts(device.features)) {
        m_features->addItem(QString::fromStdString(feature));
    }
    // A value read aloud says it with its name.
    for (QLabel* value : {m_technology, m_voices, m_notes}) {
        value->setAccessibleDescription(value->text());
    }
}

}  // namespace melvore
