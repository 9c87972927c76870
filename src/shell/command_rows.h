// The command table: one row per command, MELVORE_COMMAND(name, {the fields of Command}).
// Adding a command is adding its row here and its handler in MainWindow::createHandlers. Menu
// items come in the order of the rows; the rules that several commands share (inScratchPad,
// canGoBack, ...) are in command_table.cpp. command_table.h includes the rows to declare each
// command as cmd::name and command_table.cpp to define and list them, hence no #pragma once.
// clang-format off

// --- File ----------------------------------------------------------------------------------

MELVORE_COMMAND(kLoadHtml, {
    .id = 32816,
    .menu = {MainMenu::File, QT_TRANSLATE_NOOP("Command", "&Load HTML to Scratch Pad"), true},
    .enabled = inScratchPad,
})

MELVORE_COMMAND(kSaveAsHtml, {
    .id = 32805,
    .menu = {MainMenu::File, QT_TRANSLATE_NOOP("Command", "Save &As HTML..."), true},
    .enabled = [](const ChordDocument& doc) {
        // In scratch pad mode, saving needs at least one chord in the pad. Outside it, saving is
        // allowed when the page has voicings, or when chordDisplay is false (the fretboard view,
        // which kFretboard checks) even with no voicings. For example, chord display with 0
        // voicings disables it, and fretboard view with 0 voicings enables it. An empty pad in pad
        // mode disables it whatever the page holds.
        return doc.scratchPadMode() ? !doc.scratchPad().empty()
                                    : doc.voicingCount() != 0 || !doc.chordDisplay();
    },
})

MELVORE_COMMAND(kImportChordPro, {
    .id = 32830,
    .menu = {MainMenu::File, QT_TRANSLATE_NOOP("Command", "&Import ChordPro Chords...")},
    .prompt = QT_TRANSLATE_NOOP("Command",
                                "Replace the Scratch Pad by the chords of a ChordPro file"),
    .enabled = inScratchPad,
})

MELVORE_COMMAND(kExportChords, {
    .id = 32831,
    .menu = {MainMenu::File, QT_TRANSLATE_NOOP("Command", "&Export Chords..."), true},
    .prompt = QT_TRANSLATE_NOOP("Command", "Write the chords as a ChordPro or MusicXML sheet"),
    .enabled = [](const ChordDocument& doc) {
        // Unlike Save As HTML, this rule ignores the mode. A non-empty pad enables it even outside
        // pad mode, and voicings on the page enable it even inside pad mode. Only with both the
        // pad and the page empty is it disabled. For example, an empty pad with 2 voicings gives
        // enabled, and so does 1 pad chord with 0 voicings.
        return !doc.scratchPad().empty() || doc.voicingCount() != 0;
    },
})

MELVORE_COMMAND(kPrint, {
    .id = 57607,
    .menu = {MainMenu::File, QT_TRANSLATE_NOOP("Command", "&Print...")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Print the active document"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Print"),
    .keys = "Ctrl+P",
    .toolbar = {6, 1},
    .icon = "print",
})

MELVORE_COMMAND(kPrintPreview, {
    .id = 57609,
    .menu = {MainMenu::File, QT_TRANSLATE_NOOP("Command", "Print Pre&view")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Display full pages"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Print Preview"),
    .toolbar = {6, 2},
    .icon = "print_preview",
})

MELVORE_COMMAND(kPrintSetup, {
    .id = 57606,
    .menu = {MainMenu::File, QT_TRANSLATE_NOOP("Command", "P&rint Setup..."), true},
    .prompt = QT_TRANSLATE_NOOP("Command", "Change the printer and printing options"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Print Setup"),
})

MELVORE_COMMAND(kExit, {
    .id = 57665,
    .menu = {MainMenu::File, QT_TRANSLATE_NOOP("Command", "E&xit")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Quit the application; prompts to save documents"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Exit"),
})

// --- Edit ----------------------------------------------------------------------------------

// Undo and Redo take back and redo changes of the scratch pad; the main window answers for
// their state itself.
MELVORE_COMMAND(kUndo, {
    .id = 57643,
    .menu = {MainMenu::Edit, QT_TRANSLATE_NOOP("Command", "&Undo")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Undo the last action"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Undo"),
    .keys = "Ctrl+Z; Alt+Backspace",
})

MELVORE_COMMAND(kRedo, {
    .id = 57644,
    .menu = {MainMenu::Edit, QT_TRANSLATE_NOOP("Command", "&Redo"), true},
    .prompt = QT_TRANSLATE_NOOP("Command", "Redo the previously undone action"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Redo"),
    .keys = "Ctrl+Shift+Z",
})

MELVORE_COMMAND(kCutFromScratchPad, {
    .id = 32813,
    .menu = {MainMenu::Edit, QT_TRANSLATE_NOOP("Command", "Cu&t from Scratch Pad")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Cut the selection from the Scratchpad"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Cut from scratchpad"),
    .toolbar = {4, 1},
    .icon = "cut_from_scratch_pad",
    .enabled = [](const ChordDocument& doc) {
        // Both a marked selection and scratch pad mode are needed. So a selection made on a chord
        // page outside the pad leaves Cut disabled, while Copy to Clipboard below needs only the
        // mark.
        return doc.somethingMarked() && doc.scratchPadMode();
    },
})

MELVORE_COMMAND(kCopy, {
    .id = 57634,
    .menu = {MainMenu::Edit, QT_TRANSLATE_NOOP("Command", "&Copy to Clipboard")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Copy the selection and put it on the Clipboard"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Copy"),
    .keys = "Ctrl+C; Ctrl+Ins",
    .toolbar = {4, 3},
    .icon = "copy",
    .enabled = [](const ChordDocument& doc) { return doc.somethingMarked(); },
})

MELVORE_COMMAND(kCopyToScratchPad, {
    .id = 32812,
    .menu = {MainMenu::Edit, QT_TRANSLATE_NOOP("Command", "Copy to Sc&ratch Pad"), true},
    .prompt = QT_TRANSLATE_NOOP("Command", "Copy the selection and put it in the Scratchpad"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Copy to scratchpad"),
    .keys = "Ctrl+R; Ctrl+Space",
    .toolbar = {4, 2},
    .icon = "copy_to_scratch_pad",
    .enabled = [](const ChordDocument& doc) {
        // The rule needs a mark and chordsShown, and does not test scratchPadMode itself.
        // chordsShown alone decides in which views the command is enabled.
        return doc.somethingMarked() && doc.chordsShown();
    },
})

MELVORE_COMMAND(kScratchPadAttributes, {
    .id = 32814,
    .menu = {MainMenu::Edit, QT_TRANSLATE_NOOP("Command", "&Attributes of Scratch Pad Chord...")},
    .enabled = [](const ChordDocument& doc) {
        // All three must hold: a mark, scratch pad mode, and at least one chord in the pad. An
        // empty pad keeps the command disabled even while something is marked.
        return doc.somethingMarked() && doc.scratchPadMode() && !doc.scratchPad().empty();
    },
})

// --- Search --------------------------------------------------------------------------------

MELVORE_COMMAND(kMelvore, {
    .id = 32778,
    .menu = {MainMenu::Search, QT_TRANSLATE_NOOP("Command", "&Melvore...")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Look up chord using note entry"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Melvore"),
    .toolbar = {2, 1},
    .icon = "melvore",
    .enabled = outsideScratchPad,
})

MELVORE_COMMAND(kChordDirectory, {
    .id = 32780,
    .menu = {MainMenu::Search, QT_TRANSLATE_NOOP("Command", "Chord &Directory...")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Use standard chord directory"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Chord Directory"),
    .toolbar = {2, 2},
    .icon = "chord_directory",
    .enabled = outsideScratchPad,
})

MELVORE_COMMAND(kUserDirectory, {
    .id = 32784,
    .menu = {MainMenu::Search, QT_TRANSLATE_NOOP("Command", "&User Directory...")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Use custom chord directory"),
    .enabled = outsideScratchPad,
})

// Ctrl+L takes the keyboard to the toolbar's box, where Return shows the typed symbol's chord.
MELVORE_COMMAND(kChordSymbol, {
    .id = 32829,
    .prompt = QT_TRANSLATE_NOOP("Command", "Show the chord of a chord symbol such as F#m7b5 or C/E"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Chord symbol"),
    .keys = "Ctrl+L",
    .toolbar = {2, 3, ToolbarItem::ChordSymbolBox},
    .enabled = outsideScratchPad,
})

// --- View ----------------------------------------------------------------------------------

// The main window answers for the toolbar and the status bar itself.
MELVORE_COMMAND(kViewToolbar, {
    .id = 59392,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "&Toolbar")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Show or hide the toolbar"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Toggle ToolBar"),
    .checkable = true,
})

MELVORE_COMMAND(kViewStatusBar, {
    .id = 59393,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "&Status Bar")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Show or hide the status bar"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Toggle StatusBar"),
    .checkable = true,
})

MELVORE_COMMAND(kChordDisplay, {
    .id = 32782,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "C&hord Display")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Set to display chords"),
    .checkable = true,
    .enabled = outsideScratchPad,
    .checked = [](const ChordDocument& doc) { return doc.chordDisplay(); },
})

MELVORE_COMMAND(kFretboard, {
    .id = 32783,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "&Fretboard")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Set to display fretboard"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "View Fretboard"),
    .pressedToolTip = QT_TRANSLATE_NOOP("Command", "View Chord Display"),
    .checkable = true,
    .toolbar = {3, 1},
    .icon = "fretboard",
    .enabled = outsideScratchPad,
    .checked = [](const ChordDocument& doc) { return !doc.chordDisplay(); },
})

MELVORE_COMMAND(kScratchPad, {
    .id = 32811,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "Scratch &Pad")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Set to display Scratch Pad"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Scratchpad view"),
    .pressedToolTip = QT_TRANSLATE_NOOP("Command", "Normal view"),
    .checkable = true,
    .toolbar = {3, 2},
    .icon = "scratch_pad",
    .checked = inScratchPad,
})

MELVORE_COMMAND(kClear, {
    .id = 32798,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "&Clear")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Clear active chord screen display"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Clear"),
    .toolbar = {5, 1},
    .icon = "clear",
    .enabled = [](const ChordDocument& doc) {
        // The rule tests what the current mode holds. In pad mode it needs a chord in the pad;
        // outside it, a voicing on the page. For example, pad mode with an empty pad and 3
        // voicings on the page gives disabled. Leaving pad mode with the same state gives enabled.
        return doc.scratchPadMode() ? !doc.scratchPad().empty() : doc.voicingCount() != 0;
    },
})

MELVORE_COMMAND(kClearAll, {
    .id = 32821,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "Cl&ear All"), true},
    .enabled = [](const ChordDocument& doc) { return doc.canClearHistory(); },
})

MELVORE_COMMAND(kBack, {
    .id = 32819,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "&Back")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Back to Previous chord in history list"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Back"),
    .toolbar = {1, 1},
    .icon = "back",
    .enabled = canGoBack,
})

MELVORE_COMMAND(kForward, {
    .id = 32820,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "F&orward")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Forward to next chord in history list"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Forward"),
    .toolbar = {1, 2},
    .icon = "forward",
    .enabled = canGoForward,
})

MELVORE_COMMAND(kStartHistory, {
    .id = 32823,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "Start &History")},
    .enabled = canGoBack,
})

MELVORE_COMMAND(kEndHistory, {
    .id = 32822,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "End H&istory"), true},
    .enabled = canGoForward,
})

MELVORE_COMMAND(kFirstPage, {
    .id = 32801,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "First P&age")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Go to First Page"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "First Page"),
    .toolbar = {7, 1},
    .icon = "first_page",
    .enabled = hasPageBefore,
})

MELVORE_COMMAND(kPreviousPage, {
    .id = 32802,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "P&revious Page")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Previous Page"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Prev. Page"),
    .toolbar = {7, 2},
    .icon = "previous_page",
    // A chord without fingerings keeps the page it was on, but has no page before it.
    .enabled = [](const ChordDocument& doc) {
        // Both conditions must hold, so hasPageBefore being true with pageCount 1 still gives
        // disabled, while pageCount 3 gives enabled. First Page uses the shared hasPageBefore rule
        // alone, without the count test.
        return doc.hasPageBefore() && doc.pageCount() > 1;
    },
})

MELVORE_COMMAND(kNextPage, {
    .id = 32803,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "&Next Page")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Next Page"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Next Page"),
    .toolbar = {7, 3},
    .icon = "next_page",
    .enabled = hasPageAfter,
})

MELVORE_COMMAND(kLastPage, {
    .id = 32804,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "&Last Page"), true},
    .prompt = QT_TRANSLATE_NOOP("Command", "Go to Last Page"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Last Page"),
    .toolbar = {7, 4},
    .icon = "last_page",
    .enabled = hasPageAfter,
})

MELVORE_COMMAND(kSize, {
    .id = 32777,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "Si&ze...")},
    .prompt = QT_TRANSLATE_NOOP("Command", "Adjust scale of display"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Size"),
    .toolbar = {5, 2, ToolbarItem::ChordSizeBox},
})

MELVORE_COMMAND(kLeftHanded, {
    .id = 32835,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "Left-Han&ded")},
    .prompt = QT_TRANSLATE_NOOP("Command",
                                "Draw chord diagrams and the fretboard mirrored, for left-handed players"),
    .checkable = true,
    .checked = [](const ChordDocument& doc) { return doc.leftHanded(); },
})

MELVORE_COMMAND(kClearDiagrams, {
    .id = 32836,
    .menu = {MainMenu::View, QT_TRANSLATE_NOOP("Command", "Clear Dia&grams")},
    .prompt = QT_TRANSLATE_NOOP("Command",
                                "Mark strings not played with ×, draw a thick nut, white finger "
                                "numbers and a legend of the marks"),
    .checkable = true,
    .checked = [](const ChordDocument& doc) { return doc.clearDiagrams(); },
})

// --- Tools ---------------------------------------------------------------------------------

MELVORE_COMMAND(kLanguage, {
    .id = 32817,
    .menu = {MainMenu::Tools, QT_TRANSLATE_NOOP("Command", "Language..."), true},
})

MELVORE_COMMAND(kOptions, {
    .id = 32818,
    .menu = {MainMenu::Tools, QT_TRANSLATE_NOOP("Command", "&Options...")},
})

// --- Help ----------------------------------------------------------------------------------

MELVORE_COMMAND(kHelpFinder, {
    .id = 57667,
    .menu = {MainMenu::Help, QT_TRANSLATE_NOOP("Command", "&Contents and Index"), true},
    .prompt = QT_TRANSLATE_NOOP("Command", "List Help topics"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Help Topics"),
})

MELVORE_COMMAND(kDonate, {
    .id = 32827,
    .menu = {MainMenu::Help, QT_TRANSLATE_NOOP("Command", "&Donate"), true},
})

MELVORE_COMMAND(kAbout, {
    .id = 57664,
    .menu = {MainMenu::Help, QT_TRANSLATE_NOOP("Command", "&About Melvore...")},
    .prompt = QT_TRANSLATE_NOOP("Command",
                                "Display program information, version number and copyright"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "About"),
    .toolbar = {8, 1},
    .icon = "about",
})

// --- Without a menu item -------------------------------------------------------------------

MELVORE_COMMAND(kReducedSpan, {
    .id = 32772,
    .prompt = QT_TRANSLATE_NOOP("Command", "Reduced Span"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Reduced Span"),
    .stateNames = {QT_TRANSLATE_NOOP("Command", "Regular Span"),
                   QT_TRANSLATE_NOOP("Command", "Reduced Span")},
    .checkable = true,
    .toolbar = {3, 3},
    .icon = "reduced_span",
    .enabled = outsideScratchPad,
    .checked = [](const ChordDocument& doc) { return doc.reducedSpan(); },
})

MELVORE_COMMAND(kPlayerShapes, {
    .id = 32828,
    .prompt = QT_TRANSLATE_NOOP("Command", "Player Shapes"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Player Shapes"),
    .stateNames = {QT_TRANSLATE_NOOP("Command", "Complete Shapes"),
                   QT_TRANSLATE_NOOP("Command", "Player Shapes")},
    .checkable = true,
    .toolbar = {3, 4},
    .icon = "player_shapes",
    .enabled = outsideScratchPad,
    .checked = [](const ChordDocument& doc) { return doc.playerShapes(); },
})

MELVORE_COMMAND(kContextHelp, {
    .id = 57669,
    .prompt = QT_TRANSLATE_NOOP("Command",
                                "Display help for clicked on buttons, menus and windows"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Help"),
    .keys = "Shift+F1",
    .toolbar = {8, 2},
    .icon = "context_help",
})

MELVORE_COMMAND(kHelp, {
    .id = 57670,
    .prompt = QT_TRANSLATE_NOOP("Command", "Display help for current task or command"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Help"),
    .keys = "F1",
})

MELVORE_COMMAND(kNew, {
    .id = 57600,
    .prompt = QT_TRANSLATE_NOOP("Command", "Create a new document"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "New"),
    .keys = "Ctrl+N",
})

MELVORE_COMMAND(kSave, {
    .id = 57603,
    .prompt = QT_TRANSLATE_NOOP("Command", "Save the active document"),
    .toolTip = QT_TRANSLATE_NOOP("Command", "Save"),
    .keys = "Ctrl+S",
    .enabled = [](const ChordDocument& doc) {
        // Only in scratch pad mode, and only while the pad reports changed(). An unchanged pad, or
        // any view outside the pad, disables Save and its Ctrl+S key.
        return doc.scratchPadMode() && doc.scratchPad().changed();
    },
})

// The page view's Add to User Directory.
MELVORE_COMMAND(kAddChordToUserDirectory, {
    .id = 32824,
})

// The usual editing and pane keys, for parts of the program still to come.
MELVORE_COMMAND(kCut, {
    .id = 57635,
    .keys = "Ctrl+X; Shift+Del",
})

MELVORE_COMMAND(kPaste, {
    .id = 57637,
    .keys = "Ctrl+V; Shift+Ins",
})

MELVORE_COMMAND(kNextPane, {
    .id = 57680,
    .keys = "F6",
})

MELVORE_COMMAND(kPreviousPane, {
    .id = 57681,
    .keys = "Shift+F6",
})

// clang-format on
