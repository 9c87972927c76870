#pragma once

#include <string>
#include <vector>

#include "document/document_ui.h"

namespace melvore {

// Keeps the messages and status lines the document showed, so tests can look at them.
class RecordingUi : public DocumentUi {
public:
    struct Message {
        std::string text;
        MessageIcon icon;
    };

    void showMessage(const std::string& text, MessageIcon icon) override {
        messages.push_back({text, icon});
    }

    void showStatus(const std::string& text) override { statuses.push_back(text); }

    std::vector<Message> messages;
    std::vector<std::string> statuses;
};

}  // namespace melvore
