#pragma once

#include <QPointer>
#include <QWidget>

#include "dialogs/run_modal.h"
#include "document/document_ui.h"
#include "shell/main_status_bar.h"

namespace melvore {

// Shows the document's messages as modal message boxes over the main window, and its
// notices in the status bar's message pane.
class MessageBoxUi : public DocumentUi {
public:
    void setWindow(QWidget* window) { m_window = window; }
    void setStatusBar(MainStatusBar* statusBar) { m_statusBar = statusBar; }

    void showMessage(const std::string& text, MessageIcon icon) override;
    void showStatus(const std::string& text) override;

private:
    QPointer<QWidget> m_window;
    QPointer<MainStatusBar> m_statusBar;
};

}  // namespace melvore
