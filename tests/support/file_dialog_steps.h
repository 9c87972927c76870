#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <vector>

// Steps through the file dialogs and questions a command opens, for Qt tests of commands
// that read or write files.
namespace melvore::test {

// Chooses `path` in the file dialog and accepts it; false when the dialog is no file dialog
// or did not suggest `suggested`.
inline bool chooseFile(QDialog& dialog, const QString& path, const QString& suggested = {}) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files == nullptr ||
        (!suggested.isEmpty() && !files->selectedFiles().value(0).endsWith(suggested))) {
        return false;
    }
    // The dialog leaves the name field alone while it has the focus.
    if (QWidget* focused = files->focusWidget()) {
        focused->clearFocus();
    }
    files->selectFile(path);
    dialog.accept();  // QFileDialog::accept, which takes the chosen file
    return true;
}

// Runs each step on the next modal dialog that shows, in turn: a file dialog shown again
// counts again. A step that leaves its dialog open has it cancelled. `passed()` says whether
// every step ran and found what it looked for.
class DialogSteps {
public:
    explicit DialogSteps(std::vector<std::function<bool(QDialog&)>> steps)
        : m_steps(std::move(steps)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || m_next == m_steps.size()) {
                return;
            }
            m_passed = m_steps[m_next++](*dialog) && m_passed;
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        m_timer.start(10);
    }

    bool passed() const { return m_passed && m_next == m_steps.size(); }

private:
    std::vector<std::function<bool(QDialog&)>> m_steps;
    std::size_t m_next = 0;
    bool m_passed = true;
    QTimer m_timer;
};

}  // namespace melvore::test
