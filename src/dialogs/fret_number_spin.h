#pragma once

#include <QSpinBox>

namespace melvore {

// The fret number of the attributes dialog: its arrows step through 0..11, so that a frame's
// lowest place stays on the neck's note grid, while a typed number may go up to 15.
class FretNumberSpin : public QSpinBox {
public:
    static constexpr int kHighestStep = 11;
    static constexpr int kHighestTyped = 15;

    explicit FretNumberSpin(QWidget* parent = nullptr);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};

}  // namespace melvore
