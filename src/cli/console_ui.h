#pragma once

#include <ostream>

#include "document/document_ui.h"

namespace melvore::cli {

// The document's messages go to the error stream as one line each; there is no window.
class ConsoleUi : public DocumentUi {
public:
    explicit ConsoleUi(std::ostream& err) : m_err(err) {}

    void showMessage(const std::string& text, MessageIcon icon) override;
    void redrawAllViews() override {}
    std::optional<ScreenMetrics> viewScreen() const override { return std::nullopt; }
    bool showCaption(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    void clearMark() override {}
    void selectChordSizeItem(int) override {}

private:
    std::ostream& m_err;
};

}  // namespace melvore::cli
