#pragma once

#include <QDialogButtonBox>

class QDialog;

namespace melvore {

// "OK" (the default button) and "Cancel", wired to the dialog's accept and reject. The texts
// are set here rather than taken from the platform theme, which may add mnemonics.
QDialogButtonBox* makeOkCancelButtons(QDialog* dialog,
                                      Qt::Orientation orientation = Qt::Horizontal);

}  // namespace melvore
