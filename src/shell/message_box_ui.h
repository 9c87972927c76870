#pragma once

#include <QPointer>
#include <QWidget>

#include "dialogs/run_modal.h"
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

}  // namespace melvore
