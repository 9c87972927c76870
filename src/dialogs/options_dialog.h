#pragma once

#include <QDialog>
#include <vector>

class QPushButton;
class QTabWidget;

namespace melvore {

class SheetPage;

// The Options sheet: one tab per page, with OK, Cancel and Apply. OK and Apply check the
// shown page and then ask for the pages' values to be applied (`applyRequested`); after Apply
// no page counts as modified. A page is checked too before another tab is shown.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // Adds a page with its tab caption; the sheet owns it from now on.
    void addPage(SheetPage* page, const QString& caption);
    // Replaces a tab's caption, and marks the tab out when `highlight` is set.
    void overrideCaption(int index, const QString& caption, bool highlight);

    int pageCount() const;
    int activePage() const;
    // An index outside the pages starts at the first.
    void setActivePage(int index);

    void accept() override;
    void reject() override;

signals:
    void applyRequested();

private:
    void apply();
    void showingPage(int index);
    void updateApplyButton();

    QTabWidget* m_tabs;
    QPushButton* m_apply;
    std::vector<SheetPage*> m_pages;
    int m_shownPage = 0;
};

}  // namespace melvore
