#include "shell/command_table.h"

#include <array>

#include "resources/command_ids.h"

namespace melvore {

namespace {

constexpr std::array<MenuItem, 6> kFileMenu = {{
    {cmd::kLoadHtml, "&Load HTML to Scratch Pad", true},
    {cmd::kSaveAsHtml, "Save &As HTML...", true},
    {cmd::kPrint, "&Print...\tCtrl+P", false},
    {cmd::kPrintPreview, "Print Pre&view", false},
    {cmd::kPrintSetup, "P&rint Setup...", true},
    {cmd::kExit, "E&xit", false},
}};

constexpr std::array<MenuItem, 4> kEditMenu = {{
    {cmd::kCutFromScratchPad, "Cu&t from Scratch Pad", false},
    {cmd::kCopy, "&Copy to Clipboard\tCtrl+C", false},
    {cmd::kCopyToScratchPad, "Copy to Sc&ratch Pad\tCtrl+R", true},
    {cmd::kScratchPadAttributes, "&Attributes of Scratch Pad Chord...", false},
}};

constexpr std::array<MenuItem, 3> kSearchMenu = {{
    {cmd::kMelvore, "&Melvore...", false},
    {cmd::kChordDirectory, "Chord &Directory...", false},
    {cmd::kUserDirectory, "&User Directory...", false},
}};

constexpr std::array<MenuItem, 16> kViewMenu = {{
    {cmd::kViewToolbar, "&Toolbar", false},
    {cmd::kViewStatusBar, "&Status Bar", false},
    {cmd::kChordDisplay, "C&hord Display", false},
    {cmd::kFretboard, "&Fretboard", false},
    {cmd::kScratchPad, "Scratch &Pad", false},
    {cmd::kClear, "&Clear", false},
    {cmd::kClearAll, "Cl&ear All", true},
    {cmd::kBack, "&Back", false},
    {cmd::kForward, "F&orward", false},
    {cmd::kStartHistory, "Start &History", false},
    {cmd::kEndHistory, "End H&istory", true},
    {cmd::kFirstPage, "First P&age", false},
    {cmd::kPreviousPage, "P&revious Page", false},
    {cmd::kNextPage, "&Next Page", false},
    {cmd::kLastPage, "&Last Page", true},
    {cmd::kSize, "Si&ze...", false},
}};

constexpr std::array<MenuItem, 4> kToolsMenu = {{
    {cmd::kLanguage, "Language...", true},
    {cmd::kOptions, "&Options...", false},
    {cmd::kSoundPage, "&Sound...", false},
    {cmd::kMidiOutPage, "MIDI &Out...", false},
}};

constexpr std::array<MenuItem, 3> kHelpMenu = {{
    {cmd::kHelpFinder, "&Contents and Index", true},
    {cmd::kDonate, "&Donate", true},
    {cmd::kAbout, "&About Melvore...", false},
}};

constexpr std::array<Menu, 6> kMainMenu = {{
    {"&File", kFileMenu},
    {"&Edit", kEditMenu},
    {"&Search", kSearchMenu},
    {"&View", kViewMenu},
    {"&Tools", kToolsMenu},
    {"&Help", kHelpMenu},
}};

constexpr std::array<Accelerator, 17> kAccelerators = {{
    {"Ctrl+C", cmd::kCopy},
    {"Ctrl+Ins", cmd::kCopy},
    {"Ctrl+R", cmd::kCopyToScratchPad},
    {"Ctrl+Space", cmd::kCopyToScratchPad},
    {"Ctrl+P", cmd::kPrint},
    {"Ctrl+S", cmd::kSave},
    {"Ctrl+N", cmd::kNew},
    {"Ctrl+V", cmd::kPaste},
    {"Shift+Ins", cmd::kPaste},
    {"Ctrl+X", cmd::kCut},
    {"Shift+Del", cmd::kCut},
    {"Ctrl+Z", cmd::kUndo},
    {"Alt+Backspace", cmd::kUndo},
    {"F1", cmd::kHelp},
    {"Shift+F1", cmd::kContextHelp},
    {"F6", cmd::kNextPane},
    {"Shift+F6", cmd::kPreviousPane},
}};

constexpr int S = kSeparatorSlot;
constexpr std::array<int, 28> kToolbarSlots = {
    cmd::kBack,
    cmd::kForward,
    S,
    cmd::kMelvore,
    cmd::kChordDirectory,
    S,
    cmd::kFretboard,
    cmd::kScratchPad,
    cmd::kReducedSpan,
    S,
    cmd::kCutFromScratchPad,
    cmd::kCopyToScratchPad,
    cmd::kCopy,
    S,
    cmd::kClear,
    kChordSizeGapSlot,
    kChordSizeSlot,
    S,
    cmd::kPrint,
    cmd::kPrintPreview,
    S,
    cmd::kFirstPage,
    cmd::kPreviousPage,
    cmd::kNextPage,
    cmd::kLastPage,
    S,
    cmd::kAbout,
    cmd::kContextHelp,
};

struct PromptEntry {
    int command;
    CommandPrompt prompt;
};

constexpr std::array<PromptEntry, 17> kPrompts = {{
    {cmd::kReducedSpan, {"Reduced Span", ""}},
    {cmd::kSize, {"Adjust scale of display", "Size"}},
    {cmd::kMelvore, {"Look up chord using note entry", "Melvore"}},
    {cmd::kChordDirectory, {"Use standard chord directory", "Chord Directory"}},
    {cmd::kChordDisplay, {"Set to display chords", ""}},
    {cmd::kFretboard, {"Set to display fretboard", ""}},
    {cmd::kUserDirectory, {"Use custom chord directory", ""}},
    {cmd::kClear, {"Clear active chord screen display", "Clear"}},
    {cmd::kFirstPage, {"Go to First Page", "First Page"}},
    {cmd::kPreviousPage, {"Previous Page", "Prev. Page"}},
    {cmd::kNextPage, {"Next Page", "Next Page"}},
    {cmd::kLastPage, {"Go to Last Page", "Last Page"}},
    {cmd::kScratchPad, {"Set to display Scratch Pad", ""}},
    {cmd::kCopyToScratchPad,
     {"Copy the selection and put it in the Scratchpad", "Copy to scratchpad"}},
    {cmd::kCutFromScratchPad, {"Cut the selection from the Scratchpad", "Cut from scratchpad"}},
    {cmd::kBack, {"Back to Previous chord in history list", "Back"}},
    {cmd::kForward, {"Forward to next chord in history list", "Forward"}},
}};

// The usual prompts of the standard commands.
constexpr std::array<PromptEntry, 13> kStandardPrompts = {{
    {cmd::kPrint, {"Print the active document", "Print"}},
    {cmd::kPrintPreview, {"Display full pages", "Print Preview"}},
    {cmd::kPrintSetup, {"Change the printer and printing options", "Print Setup"}},
    {cmd::kExit, {"Quit the application; prompts to save documents", "Exit"}},
    {cmd::kCopy, {"Copy the selection and put it on the Clipboard", "Copy"}},
    {cmd::kAbout, {"Display program information, version number and copyright", "About"}},
    {cmd::kHelpFinder, {"List Help topics", "Help Topics"}},
    {cmd::kContextHelp, {"Display help for clicked on buttons, menus and windows", "Help"}},
    {cmd::kViewToolbar, {"Show or hide the toolbar", "Toggle ToolBar"}},
    {cmd::kViewStatusBar, {"Show or hide the status bar", "Toggle StatusBar"}},
    {cmd::kNew, {"Create a new document", "New"}},
    {cmd::kSave, {"Save the active document", "Save"}},
    {cmd::kHelp, {"Display help for current task or command", "Help"}},
}};

}  // namespace

std::span<const Menu> mainMenu() {
    return kMainMenu;
}

std::span<const Accelerator> accelerators() {
    return kAccelerators;
}

std::span<const int> toolbarSlots() {
    return kToolbarSlots;
}

CommandPrompt commandPrompt(int command) {
    for (const auto& table :
         {std::span<const PromptEntry>(kPrompts), std::span<const PromptEntry>(kStandardPrompts)}) {
        for (const PromptEntry& entry : table) {
            if (entry.command == command) {
                return entry.prompt;
            }
        }
    }
    return {"", ""};
}

const char* toggleToolTip(int command, bool pressed) {
    switch (command) {
        case cmd::kFretboard:
            return pressed ? "View Chord Display" : "View Fretboard";
        case cmd::kScratchPad:
            return pressed ? "Normal view" : "Scratchpad view";
        case cmd::kReducedSpan:
            return pressed ? "Regular Span" : "Reduced Span";
        default:
            return nullptr;
    }
}

}  // namespace melvore
