#pragma once

#include <QDialog>

namespace melvore {

// The user guide that ships with the program, in a window of its own.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
};

}  // namespace melvore
