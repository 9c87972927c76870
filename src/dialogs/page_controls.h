#pragma once

#include <QCheckBox>
#include <QPushButton>

#include "dialogs/sheet_page.h"

namespace melvore {

// A check box of a page that marks the page modified when it is toggled.
inline QCheckBox* addPageCheck(SheetPage* page, const QString& text, bool checked) {
    auto* check = new QCheckBox(text, page);
    check->setChecked(checked);
    QObject::connect(check, &QCheckBox::toggled, page, [page] { page->setModified(true); });
    return check;
}

// A button of a page that is never the default button of the sheet.
inline QPushButton* addPageButton(QWidget* page, const QString& text) {
    auto* button = new QPushButton(text, page);
    button->setAutoDefault(false);
    return button;
}

}  // namespace melvore
