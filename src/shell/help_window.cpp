#include "shell/help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace melvore {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Melvore Help");
    auto* guide = new QTextBrowser(this);
    guide->setSource(QUrl("qrc:/help/user_guide.html"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(guide);
    layout->addWidget(buttons);
    resize(640, 560);
}

}  // namespace melvore
