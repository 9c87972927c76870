#include "shell/help_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QTextBrowser>
#include <QVBoxLayout>

// The guide is compiled into a static library, where nothing else refers to its resource:
// registering it here keeps the linker from dropping it. Outside the namespace, as the
// resource's own functions are.
static void registerHelpResource() {
    Q_INIT_RESOURCE(help);
}

namespace melvore {

namespace {

// The guide in the language of the user's locale where there is one, else the English one.
QUrl guideFor(const QLocale& locale) {
    const QString translated =
        QString(":/help/user_guide_%1.html").arg(QLocale::languageToCode(locale.language()));
    return QUrl(QFile::exists(translated) ? "qrc" + translated : "qrc:/help/user_guide.html");
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    registerHelpResource();
    setWindowTitle(tr("Melvore Help"));
    auto* guide = new QTextBrowser(this);
    guide->setObjectName("guide");
    guide->setAccessibleName(tr("User guide"));
    guide->setSource(guideFor(QLocale()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(guide);
    layout->addWidget(buttons);
    resize(640, 560);
}

}  // namespace melvore
