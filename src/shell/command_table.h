#pragma once

#include <span>

namespace melvore {

// One item of the main menu; a separator follows it when `separatorAfter` is set.
struct MenuItem {
    int command;
    const char* text;  // with "&" before the mnemonic and "\t" before a shown shortcut
    bool separatorAfter;
};

struct Menu {
    const char* title;
    std::span<const MenuItem> items;
};

std::span<const Menu> mainMenu();

// Keys that reach a command without a menu (besides the shortcuts shown in the menu).
struct Accelerator {
    const char* keys;  // in QKeySequence's portable text form
    int command;
};

std::span<const Accelerator> accelerators();

// The toolbar from left to right; 0 stands for a separator, kChordSizeGapSlot for the
// 16-pixel gap before the combo box that chooses the chord size, kChordSizeSlot for the box.
inline constexpr int kSeparatorSlot = 0;
inline constexpr int kChordSizeSlot = -1;
inline constexpr int kChordSizeGapSlot = -2;
std::span<const int> toolbarSlots();

// The status bar prompt of a command, and its tool tip when it has one ("" if not).
struct CommandPrompt {
    const char* prompt;
    const char* toolTip;
};
CommandPrompt commandPrompt(int command);

// The tool tip of a toggle button depends on whether it is shown pressed; nullptr for the
// other buttons.
const char* toggleToolTip(int command, bool pressed);

}  // namespace melvore
