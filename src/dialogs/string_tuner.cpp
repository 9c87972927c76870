/*
 * Turns a spin box into a read-only note display whose steps become single-semitone signals
 * instead of value changes. The owner supplies the shown text through setName.
 */
#include "dialogs/string_tuner.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace melvore {

StringTuner::StringTuner(const QString& accessibleName, QWidget* parent)
    : QAbstractSpinBox(parent) {
    setAccessibleName(accessibleName);
    lineEdit()->setAccessibleName(accessibleName);
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

void StringTuner::setName(const QString& name) {
    lineEdit()->setText(name);
}

QString StringTuner::name() const {
    return lineEdit()->text();
}

void StringTuner::stepBy(int steps) {
    // Any step count, including a larger Page Up or Page Down step, is reduced to one semitone in
    // its direction. A zero step emits nothing.
    if (steps != 0) {
        emit stepped(steps > 0 ? 1 : -1);
    }
}

QAbstractSpinBox::StepEnabled StringTuner::stepEnabled() const {
    // Both directions are always enabled, so the arrows never grey out at an end.
    return StepUpEnabled | StepDownEnabled;
}

QSize StringTuner::sizeHint() const {
    // Room for the longest name ("Ais" in German) and the arrows.
    ensurePolished();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const QSize text(metrics.horizontalAdvance(QStringLiteral("Ais ")) + 4, metrics.height() + 2);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize StringTuner::minimumSizeHint() const {
    // The minimum equals the hint, so a layout cannot shrink the box below room for the longest
    // name.
    return sizeHint();
}

}  // namespace melvore
