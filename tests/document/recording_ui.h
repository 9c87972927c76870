#pragma once

#include <string>
#include <vector>

#include "document/document_ui.h"

namespace melvore {

// Keeps what the document showed, so tests can look at it.
class RecordingUi : public DocumentUi {
public:
    struct Message {
        std::string text;
        MessageIcon icon;
    };

    void showMessage(const std::string& text, MessageIcon icon) override {
        messages.push_back({text, icon});
    }
    void redrawAllViews() override { ++redraws; }
    std::optional<ScreenMetrics> viewScreen() const override { return screen; }
    bool showCaption(const std::string& shownTitle, const std::string& shownChordPane,
                     const std::string& shownStatusPane) override {
        title = shownTitle;
        chordPane = shownChordPane;
        statusPane = shownStatusPane;
        return statusBar;
    }
    void clearMark() override { ++markClears; }
    void selectChordSizeItem(int item) override { chordSizeItem = item; }

    std::vector<Message> messages;
    int redraws = 0;
    int markClears = 0;
    int chordSizeItem = -1;
    std::optional<ScreenMetrics> screen;
    bool statusBar = true;
    std::string title;
    std::string chordPane;
    std::string statusPane;
};

}  // namespace melvore
