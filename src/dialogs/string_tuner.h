#pragma once

#include <QAbstractSpinBox>

namespace melvore {

// A read-only box with up and down arrows that shows the note of an open string. The arrows,
// the Up and Down keys and the mouse wheel never stop at an end: each asks for one semitone
// up or down with `stepped` (Page Up and Page Down too), and the owner retunes the string and
// shows the new name.
class StringTuner : public QAbstractSpinBox {
    Q_OBJECT

public:
    // `accessibleName` names the box and the text inside it.
    explicit StringTuner(const QString& accessibleName, QWidget* parent = nullptr);

    void setName(const QString& name);
    QString name() const;

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // +1 for a semitone up, -1 for one down.
    void stepped(int direction);

protected:
    StepEnabled stepEnabled() const override;
};

}  // namespace melvore
