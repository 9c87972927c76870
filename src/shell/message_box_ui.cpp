/*
 * Turns the document's messages into modal message boxes, titled with the program name, over the
 * window given to setWindow, and its notices into status bar notices once setStatusBar has run.
 */
#include "shell/message_box_ui.h"

#include <QMessageBox>

namespace melvore {

namespace {

constexpr const char* kAppTitle = "Melvore";

QMessageBox::Icon messageBoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    // MessageIcon::None, and any value outside the enum, falls through to a box with no icon.
    return QMessageBox::NoIcon;
}

}  // namespace

void MessageBoxUi::showMessage(const std::string& text, MessageIcon icon) {
    QMessageBox box(messageBoxIcon(icon), kAppTitle, QString::fromStdString(text), QMessageBox::Ok,
                    m_window);
    runModal(box);
}

void MessageBoxUi::showStatus(const std::string& text) {
    if (m_statusBar != nullptr) {
        m_statusBar->showNotice(QString::fromStdString(text));
    }
}

}  // namespace melvore
