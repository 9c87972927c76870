#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace melvore::test {

// Closes every warning box that opens while it lives, and keeps its text. The box at start-up
// opens at a moment the test does not know, so it looks again and again.
class WarningCatcher {
public:
    WarningCatcher() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->icon() == QMessageBox::Warning) {
                texts << box->text();
                box->accept();
            }
        });
        m_timer.start(10);
    }

    QStringList texts;

private:
    QTimer m_timer;
};

}  // namespace melvore::test
