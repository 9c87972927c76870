/*
 * Emits modifiedChanged only on a real change: setting the same value twice emits nothing.
 */
#include "dialogs/sheet_page.h"

namespace melvore {

void SheetPage::setModified(bool modified) {
    if (m_modified != modified) {
        m_modified = modified;
        emit modifiedChanged(modified);
    }
}

}  // namespace melvore
