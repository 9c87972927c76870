#pragma once

#include <QString>
#include <optional>

class QFileDialog;

namespace melvore {

// Runs a file dialog of the program's own (not the desktop's), which adds `defaultSuffix` to a
// name typed without one, and gives the file the user chose; nothing on Cancel.
std::optional<QString> chooseFile(QFileDialog& dialog, const QString& defaultSuffix);

}  // namespace melvore
