#pragma once

#include <QSpinBox>

namespace melvore {

// A number edit with up and down arrows. The arrows stay within the range, but any number
// can be typed; `checkRange` then refuses one outside the range, as the pages check their
// values when they are left or confirmed.
class BoundedNumberEdit : public QSpinBox {
    Q_OBJECT

public:
    BoundedNumberEdit(int minimum, int maximum, QWidget* parent = nullptr);

    // True when the number shown lies in the range; otherwise tells the user, puts the focus
    // on the edit and gives false.
    bool checkRange();

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_minimum;
    int m_maximum;
};

}  // namespace melvore
