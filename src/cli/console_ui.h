#pragma once

#include <ostream>

#include "document/document_ui.h"

namespace melvore::cli {

// The document's messages go to the error stream as one line each; there is no window.
class ConsoleUi : public DocumentUi {
public:
    explicit ConsoleUi(std::ostream& err) : m_err(err) {}

    void showMessage(const std::string& text, MessageIcon icon) override;

private:
    std::ostream& m_err;
};

}  // namespace melvore::cli
