/*
 * Configures the caller's dialog before running it modally. A rejected dialog or an empty
 * selection gives nullopt; otherwise the first selected path is returned.
 */
#include "shell/file_choice.h"

#include <QFileDialog>

#include "dialogs/run_modal.h"

namespace melvore {

std::optional<QString> chooseFile(QFileDialog& dialog, const QString& defaultSuffix) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(defaultSuffix);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

}  // namespace melvore
