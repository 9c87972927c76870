/*
 * Runs dialogs modally and then reactivates the parent's top-level window; message boxes take the
 * same path under the program's name.
 */
#include "dialogs/run_modal.h"

#include <QDialog>
#include <QMessageBox>

namespace melvore {

namespace {

constexpr const char* kProgramName = "Melvore";

}  // namespace

int runModal(QDialog& dialog) {
    const int result = dialog.exec();
    // A dialog without a parent leaves the focus where it is.
    if (QWidget* window = dialog.parentWidget()) {
        window->window()->activateWindow();
    }
    return result;
}

void showDialogMessage(QWidget* parent, const char* text) {
    QMessageBox box(QMessageBox::NoIcon, kProgramName, QString::fromUtf8(text), QMessageBox::Ok,
                    parent);
    runModal(box);
}

}  // namespace melvore
