/*
 * Builds the About box from fixed texts, the platform facts and two link labels. platformLine
 * composes the platform text; a flat button shows it and switches between the long and short forms
 * on each click, using the facts kept in the dialog.
 */
#include "dialogs/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/web_addresses.h"
#include "version.h"

namespace melvore {

namespace {

constexpr const char* kProgramName = "Melvore";
// QT_TRANSLATE_NOOP only marks the text for translation under the dialog's context; tr()
// translates it where the label is built.
constexpr const char* kCopyright =
    QT_TRANSLATE_NOOP("melvore::AboutDialog", "Copyright (C) 2026 Daskor");

constexpr const char* kLicence = QT_TRANSLATE_NOOP(
    "melvore::AboutDialog",
    "Melvore is free to use and to pass on unchanged.\n\n"
    "It is provided \"as is\", without warranty of any kind, express or implied, including "
    "but not limited to the warranties of merchantability, fitness for a particular purpose "
    "and noninfringement. In no event shall the authors be liable for any claim, damages or "
    "other liability arising from, out of or in connection with the program or its use.\n\n"
    "Sound: the General MIDI soundfont of your system, played with FluidSynth.");

// The label holds rich text, so the anchor is drawn as a link; setOpenExternalLinks opens the
// address in the system's browser when it is clicked.
QLabel* link(const QString& address, const QString& text, QWidget* parent) {
    auto* label = new QLabel(
        QString("<a href=\"%1\" style=\"color: blue\">%2</a>").arg(address, text), parent);
    label->setOpenExternalLinks(true);
    // Lets the keyboard reach the link with Tab and open it with Enter, as well as the mouse.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The plain text is given as the accessible name so that a screen reader does not read the
    // markup.
    label->setAccessibleName(text);
    return label;
}

}  // namespace

QString platformLine(const PlatformFacts& facts, bool longForm) {
    QString line = AboutDialog::tr("Platform: %1").arg(facts.systemName);
    // The version is added only when it is known, so an empty one leaves no dangling " Version ".
    if (!facts.systemVersion.isEmpty()) {
        line += AboutDialog::tr(" Version %1").arg(facts.systemVersion);
    }
    if (longForm) {
        // The ratio is shown with two decimals: 1.7777 becomes "Aspect Ratio:1.78", followed by
        // the DPI as a whole number.
        line += AboutDialog::tr("  Aspect Ratio:%1 DPI:%2")
                    .arg(static_cast<double>(facts.aspectRatio), 0, 'f', 2)
                    .arg(facts.dpi);
    }
    return line;
}

AboutDialog::AboutDialog(const PlatformFacts& facts, QWidget* parent)
    : QDialog(parent), m_facts(facts), m_platform(new QPushButton(this)) {
    setWindowTitle(tr("About Melvore"));
    auto* name = new QLabel(kProgramName, this);
    QFont semiBold = name->font();
    semiBold.setWeight(QFont::DemiBold);
    name->setFont(semiBold);
    auto* version = new QLabel(tr("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor), this);
    auto* copyright = new QLabel(tr(kCopyright), this);

    m_platform->setFlat(true);
    // Without this, focusing the button would make it the dialog's default, and Enter would switch
    // the platform line instead of pressing OK.
    m_platform->setAutoDefault(false);
    // The button opens in the long form, which matches m_longForm starting as true.
    m_platform->setText(platformLine(facts, true));
    m_platform->setAccessibleName(tr("Platform"));
    connect(m_platform, &QPushButton::clicked, this, [this] {
        m_longForm = !m_longForm;
        m_platform->setText(platformLine(m_facts, m_longForm));
    });

    auto* licence = new QPlainTextEdit(tr(kLicence), this);
    licence->setReadOnly(true);
    licence->setAccessibleName(tr("Licence"));

    auto* links = new QHBoxLayout;
    links->addStretch();
    links->addWidget(link(kDonationPage, tr("Donate"), this));
    links->addSpacing(24);
    links->addWidget(link(kProductSite, kProductHost, this));
    links->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* text : {static_cast<QWidget*>(name), static_cast<QWidget*>(version),
                          static_cast<QWidget*>(copyright)}) {
        layout->addWidget(text, 0, Qt::AlignHCenter);
    }
    layout->addWidget(m_platform, 0, Qt::AlignHCenter);
    layout->addWidget(licence);
    layout->addLayout(links);
    layout->addWidget(buttons);
    // The focus is set last, after every widget is in the layout, so that Enter closes the box.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

}  // namespace melvore
