#pragma once

#include <string>
#include <vector>

#include "dialogs/sheet_page.h"
#include "resources/translation.h"

#include "sound/device_info.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace melvore {

// The MIDI Out page: the output devices by name, in alphabetical order, with what the chosen
// one can do. It only chooses a name; the sheet switches the device on OK or Apply.
class MidiOutPage : public SheetPage {
    Q_OBJECT

public:
    // `deviceName` is the stored name; `devices` are the outputs in device-number order.
    MidiOutPage(const std::string& deviceName, std::vector<DeviceInfo> devices,
                QWidget* parent = nullptr);

    // The chosen name.
    const std::string& deviceName() const { return m_deviceName; }

private:
    void pick(int position);
    void selectName();
    void showCapabilities();
    QLabel* addValue(const Text& name, const QString& text);

    std::vector<DeviceInfo> m_devices;
    std::string m_deviceName;
    int m_deviceNumber = 0;
    QComboBox* m_deviceList;
    QLabel* m_technology;
    QLabel* m_voices;
    QLabel* m_notes;
    QListWidget* m_features;
};

}  // namespace melvore
