/*
 * A spin box whose arrows stay within a SettingRange while the keyboard may enter any number up to
 * kTypedMaximum. checkRange is then the only place where a typed number outside the range is
 * refused.
 */
#include "dialogs/bounded_number_edit.h"

#include <algorithm>

#include "dialogs/run_modal.h"

namespace melvore {

namespace {

// Wide enough for any number of the digits the edit takes.
constexpr int kTypedMaximum = 99999;

}  // namespace

BoundedNumberEdit::BoundedNumberEdit(const SettingRange& range, QWidget* parent)
    : QSpinBox(parent), m_range(range) {
    // The spin box's own range is wide, so an out-of-range number is kept as typed, to be refused
    // by checkRange, rather than quietly corrected.
    setRange(0, kTypedMaximum);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

bool BoundedNumberEdit::checkRange() {
    const int typed = valueFromText(text());
    // Empty text is refused even when valueFromText gives a number that lies within the range.
    if (m_range.contains(typed) && !text().isEmpty()) {
        setValue(typed);
        return true;
    }
    const QString message =
        tr("Please enter an integer between %1 and %2.").arg(m_range.lowest).arg(m_range.highest);
    showDialogMessage(this, message.toUtf8().constData());
    setFocus();
    selectAll();
    return false;
}

void BoundedNumberEdit::stepBy(int steps) {
    // With a range of 1 to 24 and the value 24, one step up stays at 24.
    setValue(std::clamp(value() + steps, m_range.lowest, m_range.highest));
    selectAll();
}

QAbstractSpinBox::StepEnabled BoundedNumberEdit::stepEnabled() const {
    StepEnabled enabled = StepNone;
    // Each arrow is greyed at its end of the range.
    if (value() < m_range.highest) {
        enabled |= StepUpEnabled;
    }
    if (value() > m_range.lowest) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

}  // namespace melvore
