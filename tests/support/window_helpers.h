#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// Helpers for Qt tests that drive windows and modal dialogs. They report through their
// results, which the test checks with QVERIFY: a QVERIFY inside a helper would only return
// from the helper and let the test run on.
namespace melvore::test {

// Shows the window and waits until it has the keyboard.
[[nodiscard]] inline bool showAndActivate(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// Runs a step on the modal dialog that the next command opens, from inside the dialog's own
// event loop; the step says whether what it found was right. If the step leaves the dialog
// open, the dialog is cancelled so that the command returns. After the command the test checks
// `passed()`: false when no dialog opened or the step failed. Nothing runs after the object is
// gone.
class NextDialog {
public:
    explicit NextDialog(std::function<bool(QDialog&)> step) {
        QTimer::singleShot(0, m_context.get(), [passed = m_passed, step = std::move(step)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            *passed = step(*dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    }

    bool passed() const { return *m_passed; }

private:
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    std::shared_ptr<bool> m_passed = std::make_shared<bool>(false);
};

}  // namespace melvore::test
