#pragma once

#include <QPointer>
#include <QWidget>

#include "document/document_ui.h"

namespace melvore {

// Shows the document's messages as modal message boxes over the main window.
class MessageBoxUi : public DocumentUi {
public:
    void setWindow(QWidget* window) { m_window = window; }

    void showMessage(const std::string& text, MessageIcon icon) override;

private:
    QPointer<QWidget> m_window;
};

// Runs a modal dialog and gives the keyboard back to its parent window afterwards: without a
// window manager nobody else does.
int runModal(QDialog& dialog);

}  // namespace melvore
