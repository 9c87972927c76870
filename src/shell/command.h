#pragma once

#include <QString>
#include <array>

namespace melvore {

class ChordDocument;

// The menus of the menu bar, left to right.
enum class MainMenu { None, File, Edit, Search, View, Tools, Help };

// A command's item in the menu bar. Within a menu the items come in the order of the command
// table's rows.
struct MenuEntry {
    MainMenu menu = MainMenu::None;
    const char* text = nullptr;  // with "&" before the mnemonic letter
    bool separatorAfter = false;
};

// What stands for a command on the toolbar.
enum class ToolbarItem { Button, ChordSizeBox, ChordSymbolBox };

// A command's place on the toolbar: separators part the groups, which run from 1 on the left;
// within a group the items run from position 1. Group 0: not on the toolbar.
struct ToolbarPlace {
    int group = 0;
    int position = 0;
    ToolbarItem item = ToolbarItem::Button;
};

struct CommandState {
    bool enabled;
    bool checked;
};

// A question about the document's state that enables or checks a command.
using DocumentRule = bool (*)(const ChordDocument&);

// One command of the main window: one row of the command table (shell/command_rows.h). Every
// text is the English source text, marked for translation in the "Command" context.
struct Command {
    int id;
    MenuEntry menu = {};
    const char* prompt = nullptr;  // the status bar prompt, also the What's This text
    const char* toolTip = nullptr;
    const char* pressedToolTip = nullptr;  // of a toggle button while it is pressed
    // A toggle button that shows which of two states is on names the current one in its tool
    // tip and prompt: the first while it is released, the second while pressed. Its name
    // stays the one above.
    std::array<const char*, 2> stateNames = {};
    // Shortcuts in QKeySequence's portable text form, "; " between them; a menu item shows
    // the first.
    const char* keys = nullptr;
    bool checkable = false;
    ToolbarPlace toolbar = {};
    // A toolbar button's picture: icons/<image size>/<icon>.svg among the resources.
    const char* icon = nullptr;
    DocumentRule enabled = nullptr;  // none: always enabled
    DocumentRule checked = nullptr;  // none: never checked

    CommandState stateIn(const ChordDocument& doc) const {
        return {enabled == nullptr || enabled(doc), checked != nullptr && checked(doc)};
    }
};

// A text of the command table as the user reads it; empty for none.
QString commandText(const char* text);

}  // namespace melvore
