#pragma once

#include <QWidget>

namespace melvore {

// A page of the Options sheet. A page says when the user changed something on it, checks its
// values before the sheet leaves it or applies, and, when the sheet is cancelled, takes back
// whatever it tried out since the sheet opened or last applied.
class SheetPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    bool modified() const { return m_modified; }
    void setModified(bool modified);

    // False, after telling the user why, when a value on the page is out of its range.
    virtual bool validatePage() { return true; }
    // The sheet applied the page's values: they are what Cancel goes back to from now on.
    virtual void pageApplied() {}
    // The sheet was cancelled.
    virtual void cancelPage() {}

signals:
    void modifiedChanged(bool modified);

private:
    bool m_modified = false;
};

}  // namespace melvore
