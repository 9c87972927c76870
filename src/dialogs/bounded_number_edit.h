#pragma once

#include <QSpinBox>

#include "settings/setting_descriptors.h"

namespace melvore {

// A number edit with up and down arrows for a setting with a range. The arrows stay within
// the range, but any number can be typed; `checkRange` then refuses one outside the range,
// as the pages check their values when they are left or confirmed.
class BoundedNumberEdit : public QSpinBox {
    Q_OBJECT

public:
    explicit BoundedNumberEdit(const SettingRange& range, QWidget* parent = nullptr);

    // The numbers the arrows reach and `checkRange` accepts.
    const SettingRange& range() const { return m_range; }

    // True when the number shown lies in the range; otherwise tells the user, puts the focus
    // on the edit and gives false.
    bool checkRange();

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    SettingRange m_range;
};

}  // namespace melvore
