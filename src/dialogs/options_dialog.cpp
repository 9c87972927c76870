/*
 * Runs a tabbed options sheet over SheetPage objects kept in tab order. OK and Apply validate only
 * the active page, then emit applyRequested and call pageApplied on every page; Cancel calls
 * cancelPage on every page. Each page's modifiedChanged re-evaluates whether any page is modified,
 * which enables or disables Apply. Apply also clears every page's modified flag. Tab switches are
 * checked against m_shownPage, which starts at the first tab.
 */
#include "dialogs/options_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/sheet_page.h"

namespace melvore {

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent), m_tabs(new QTabWidget(this)) {
    setWindowTitle(tr("Options"));
    m_tabs->setAccessibleName(tr("Options pages"));
    m_tabs->setUsesScrollButtons(false);  // every caption in view, in every language
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    m_apply->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &OptionsDialog::apply);
    connect(m_tabs, &QTabWidget::currentChanged, this, &OptionsDialog::showingPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void OptionsDialog::addPage(SheetPage* page, const QString& caption) {
    // m_pages and the tabs grow together, so a page's index in m_pages is its tab index.
    m_pages.push_back(page);
    page->setAccessibleName(caption);
    connect(page, &SheetPage::modifiedChanged, this, &OptionsDialog::updateApplyButton);
    m_tabs->addTab(page, caption);
}

void OptionsDialog::overrideCaption(int index, const QString& caption, bool highlight) {
    m_tabs->setTabText(index, caption);
    if (highlight) {
        // Without highlight, the tab keeps whatever text colour it already had.
        m_tabs->tabBar()->setTabTextColor(index, palette().color(QPalette::Highlight));
    }
}

int OptionsDialog::pageCount() const {
    return static_cast<int>(m_pages.size());
}

int OptionsDialog::activePage() const {
    return m_tabs->currentIndex();
}

void OptionsDialog::setActivePage(int index) {
    // Any index outside 0 to pageCount() - 1, including -1, becomes 0.
    m_tabs->setCurrentIndex(index >= 0 && index < pageCount() ? index : 0);
}

void OptionsDialog::accept() {
    // With no pages, the sheet closes without validation but still emits applyRequested.
    if (m_pages.empty() || m_pages[activePage()]->validatePage()) {
        emit applyRequested();
        for (SheetPage* page : m_pages) {
            page->pageApplied();
        }
        QDialog::accept();
    }
}

void OptionsDialog::reject() {
    for (SheetPage* page : m_pages) {
        page->cancelPage();
    }
    QDialog::reject();
}

void OptionsDialog::apply() {
    if (!m_pages[activePage()]->validatePage()) {
        return;
    }
    emit applyRequested();
    for (SheetPage* page : m_pages) {
        page->pageApplied();
        page->setModified(false);
    }
}

// A page whose values are out of range keeps the sheet on it.
void OptionsDialog::showingPage(int index) {
    if (index == m_shownPage) {
        return;
    }
    const int left = m_shownPage;
    // The bounds check guards a sheet whose page list is empty.
    if (left >= 0 && left < pageCount() && !m_pages[left]->validatePage()) {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(left);
        return;
    }
    m_shownPage = index;
}

void OptionsDialog::updateApplyButton() {
    // Apply stays enabled while at least one page reports modified; with no pages it is disabled.
    m_apply->setEnabled(std::any_of(m_pages.begin(), m_pages.end(),
                                    [](const SheetPage* page) { return page->modified(); }));
}

}  // namespace melvore
