#include "shell/help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

// The guide is compiled into a static library, where nothing else refers to its resource:
// registering it here keeps the linker from dropping it. Outside the namespace, as the
// resource's own functions are.
static void registerHelpResource() {
    Q_INIT_RESOURCE(help);
}

namespace melvore {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    registerHelpResource();
    setWindowTitle(tr("Melvore Help"));
    auto* guide = new QTextBrowser(this);
    guide->setObjectName("guide");
    guide->setAccessibleName(tr("User guide"));
    guide->setSource(QUrl("qrc:/help/user_guide.html"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(guide);
    layout->addWidget(buttons);
    resize(640, 560);
}

}  // namespace melvore
