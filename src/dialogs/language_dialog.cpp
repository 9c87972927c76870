/*
 * Shows one check box for German note symbols and records its state only when OK is pressed, so a
 * cancelled dialog keeps the opening value.
 */
#include "dialogs/language_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"

namespace melvore {

LanguageDialog::LanguageDialog(bool german, QWidget* parent)
    : QDialog(parent), m_german(german), m_select(new QCheckBox(tr("Select"))) {
    setWindowTitle(tr("Language"));

    auto* group = new QGroupBox(tr("German Note symbols"), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_select->setChecked(german);
    groupLayout->addWidget(m_select);
    groupLayout->addWidget(new QLabel(tr("Ab->As, A#->Ais,Bb->B, B->H etc."), group));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(makeOkCancelButtons(this));
    m_select->setFocus();
}

void LanguageDialog::accept() {
    m_german = m_select->isChecked();
    QDialog::accept();
}

}  // namespace melvore
