/*
 * A spin box whose arrows stop at kHighestStep, while typing can reach kHighestTyped.
 */
#include "dialogs/fret_number_spin.h"

#include <algorithm>

namespace melvore {

FretNumberSpin::FretNumberSpin(QWidget* parent) : QSpinBox(parent) {
    setRange(0, kHighestTyped);
}

void FretNumberSpin::stepBy(int steps) {
    // A number being typed counts before the step.
    interpretText();
    if (steps > 0) {
        // Stepping up never passes 11 and never lowers a typed value: at 10, three steps give 11;
        // at 14, one step leaves 14.
        setValue(std::min(value() + steps, std::max(value(), kHighestStep)));
    } else {
        QSpinBox::stepBy(steps);
    }
}

QAbstractSpinBox::StepEnabled FretNumberSpin::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() > 0) {
        enabled |= StepDownEnabled;
    }
    if (value() < kHighestStep) {
        enabled |= StepUpEnabled;
    }
    return enabled;
}

}  // namespace melvore
