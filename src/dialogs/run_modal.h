#pragma once

class QDialog;
class QWidget;

namespace melvore {

// Runs a modal dialog and gives the keyboard back to its parent window afterwards: without a
// window manager nobody else does.
int runModal(QDialog& dialog);

// Shows one of the dialogs' messages in a box with an OK button over `parent`.
void showDialogMessage(QWidget* parent, const char* text);

}  // namespace melvore
