#pragma once

#include <optional>
#include <string>

namespace melvore {

enum class MessageIcon { None, Information, Warning, Error };

// What the document needs to know about the screen its view is on.
struct ScreenMetrics {
    int desktopWidth;
    int desktopHeight;
    int dpiX;
    int dpiY;
};

// Everything the document shows or asks goes through here; the window implements it, and
// the command-line tool and the tests put their own behind it.
class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    // A modal message box with an OK button.
    virtual void showMessage(const std::string& text, MessageIcon icon) = 0;
    virtual void redrawAllViews() = 0;
    // The screen of the view; nothing while there is no view.
    virtual std::optional<ScreenMetrics> viewScreen() const = 0;
    // Shows the document title and the two status panes; false when there is no status bar.
    virtual bool showCaption(const std::string& title, const std::string& chordPane,
                             const std::string& statusPane) = 0;
    // Forgets the view's marked area.
    virtual void clearMark() = 0;
    // Shows "3" to "6" chords per row (item 0 to 3) in the toolbar's size box.
    virtual void selectChordSizeItem(int item) = 0;
};

}  // namespace melvore
