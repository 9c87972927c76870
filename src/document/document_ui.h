#pragma once

#include <string>

namespace melvore {

enum class MessageIcon { None, Information, Warning, Error };

// What the document asks of the user; the window shows a message box, the command-line tool
// writes a line, and tests record it. Everything else the document has to say goes to its
// observers as a change (document_change.h).
class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    // A modal message box with an OK button.
    virtual void showMessage(const std::string& text, MessageIcon icon) = 0;

    // A line in the status bar that stops nothing, for what the user should know but need
    // not answer, such as why nothing sounds; empty text takes it back. Where there is no
    // status bar it goes unsaid.
    virtual void showStatus(const std::string& /*text*/) {}
};

// Says nothing: for a document that nobody watches.
class SilentUi : public DocumentUi {
public:
    void showMessage(const std::string&, MessageIcon) override {}
};

}  // namespace melvore
