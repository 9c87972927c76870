/*
 * Command numbers as plain int constants in two blocks. The program's own commands run from 32772
 * to 32831. The common ones, such as New, Save, Copy, Help and the view toggles, run from 57600 to
 * 59393. The numbers have gaps; each value stands as given.
 */
#pragma once

// Command numbers of menus, toolbar buttons and accelerators.
namespace melvore::cmd {

inline constexpr int kReducedSpan = 32772;
inline constexpr int kSize = 32777;
inline constexpr int kMelvore = 32778;
inline constexpr int kChordDirectory = 32780;
inline constexpr int kChordDisplay = 32782;
inline constexpr int kFretboard = 32783;
inline constexpr int kUserDirectory = 32784;
inline constexpr int kClear = 32798;
// The four page commands take consecutive numbers, 32801 to 32804, in the order first, previous,
// next, last.
inline constexpr int kFirstPage = 32801;
inline constexpr int kPreviousPage = 32802;
inline constexpr int kNextPage = 32803;
inline constexpr int kLastPage = 32804;
inline constexpr int kSaveAsHtml = 32805;
inline constexpr int kScratchPad = 32811;
inline constexpr int kCopyToScratchPad = 32812;
inline constexpr int kCutFromScratchPad = 32813;
inline constexpr int kScratchPadAttributes = 32814;
inline constexpr int kLoadHtml = 32816;
inline constexpr int kLanguage = 32817;
inline constexpr int kOptions = 32818;
// Back and Forward are consecutive, and so are the history's end and start, 32822 and 32823, with
// the end first.
inline constexpr int kBack = 32819;
inline constexpr int kForward = 32820;
inline constexpr int kClearAll = 32821;
inline constexpr int kEndHistory = 32822;
inline constexpr int kStartHistory = 32823;
inline constexpr int kAddChordToUserDirectory = 32824;
inline constexpr int kDonate = 32827;
// The Sound page, from the Tools menu until the Options sheet holds it.
inline constexpr int kSoundPage = 32830;
// The MIDI Out page, likewise.
inline constexpr int kMidiOutPage = 32831;

// The common commands start here: file commands from 57600, editing from 57634, then the program's
// and help commands from 57664 to 57671.
inline constexpr int kNew = 57600;
inline constexpr int kSave = 57603;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kCopy = 57634;
inline constexpr int kCut = 57635;
inline constexpr int kPaste = 57637;
inline constexpr int kUndo = 57643;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;
inline constexpr int kHelpIndex = 57666;
inline constexpr int kHelpFinder = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kDefaultHelp = 57671;
// The pane commands are 57680 and 57681, and the toolbar and status bar toggles follow at 59392
// and 59393.
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

}  // namespace melvore::cmd
