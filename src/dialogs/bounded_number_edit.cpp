#include "dialogs/bounded_number_edit.h"

#include <algorithm>

#include "dialogs/run_modal.h"

namespace melvore {

namespace {

// Wide enough for any number of the digits the edit takes.
constexpr int kTypedMaximum = 99999;

}  // namespace

BoundedNumberEdit::BoundedNumberEdit(int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent), m_minimum(minimum), m_maximum(maximum) {
    setRange(0, kTypedMaximum);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

bool BoundedNumberEdit::checkRange() {
    const int typed = valueFromText(text());
    if (typed >= m_minimum && typed <= m_maximum && !text().isEmpty()) {
        setValue(typed);
        return true;
    }
    const QString message =
        tr("Please enter an integer between %1 and %2.").arg(m_minimum).arg(m_maximum);
    showDialogMessage(this, message.toUtf8().constData());
    setFocus();
    selectAll();
    return false;
}

void BoundedNumberEdit::stepBy(int steps) {
    setValue(std::clamp(value() + steps, m_minimum, m_maximum));
    selectAll();
}

QAbstractSpinBox::StepEnabled BoundedNumberEdit::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() < m_maximum) {
        enabled |= StepUpEnabled;
    }
    if (value() > m_minimum) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

}  // namespace melvore
