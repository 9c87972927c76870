/*
 * Builds the main window around the page view and runs the program's commands on the chord
 * document. Each Command in commandTable gets one QAction, stored by id. Menus and the toolbar are
 * laid out from that table. runCommand runs a command only when stateOf says it is enabled,
 * through its handler in m_handlers. updateCommandStates then re-reads every command's state; it
 * also runs after each document change, before each menu opens, and when the undo stack moves.
 * Start-up finishes after the first show, when the user directory and scratch pad are loaded. At
 * close the page may be saved, then the directory, pad, geometry and settings file are written.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWhatsThis>
#include <algorithm>
#include <utility>
#include <vector>

#include "dialogs/chord_directory_dialog.h"
#include "dialogs/language_dialog.h"
#include "dialogs/midi_out_page.h"
#include "dialogs/size_dialog.h"
#include "display/page_view.h"
#include "platform/proven_write.h"
#include "platform/qsettings_store.h"
#include "resources/web_addresses.h"
#include "settings/settings_file.h"
#include "settings/settings_io.h"
#include "shell/about_command.h"
#include "shell/chord_sheet_ui.h"
#include "shell/chord_symbol_box.h"
#include "shell/command_table.h"
#include "shell/help_window.h"
#include "shell/html_page_ui.h"
#include "shell/main_status_bar.h"
#include "shell/menu_letter_keys.h"
#include "shell/message_box_ui.h"
#include "shell/note_entry_command.h"
#include "shell/print_commands.h"
#include "shell/scratch_pad_attributes.h"
#include "shell/scratch_pad_undo.h"
#include "shell/tool_button_accessible.h"
#include "shell/toolbar_icons.h"
#include "shell/user_directory_commands.h"
#include "shell/window_placement.h"

namespace melvore {

namespace {

// Used as the window title when no caption is shown, as the suffix after a caption's title, and as
// the title of every message box.
constexpr const char* kAppTitle = "Melvore";

// Toolbar geometry by the screen's horizontal resolution.
struct ToolbarGeometry {
    QSize button;
    QSize image;
    int comboWidth;
    int comboFontPixels;
};

// Three bands by horizontal dpi: below 133 gives the smallest set, 133 through 176 the middle one,
// and above 176 the largest. For example, 144 dpi gives 29×27 buttons with 22×21 images and a
// 48-pixel chord size box in 13-pixel type.
ToolbarGeometry toolbarGeometry(double dpiX) {
    if (dpiX < 133) {
        return {{23, 21}, {16, 15}, 40, 12};
    }
    if (dpiX <= 176) {
        return {{29, 27}, {22, 21}, 48, 13};
    }
    return {{35, 32}, {28, 26}, 56, 14};
}

}  // namespace

// Storage, settings, document and stores are held by reference, not owned, so they must outlive
// the window; m_store wraps the same QSettings that m_storage names.
MainWindow::MainWindow(QSettings& storage, Settings& settings, ChordDocument& doc,
                       UserDirectoryStore& userDirStore, ScratchPadStore& padStore)
    : m_storage(storage),
      m_store(std::make_unique<QSettingsStore>(storage)),
      m_settings(settings),
      m_doc(doc),
      m_userDirStore(userDirStore),
      m_padStore(padStore),
      m_options(doc, settings) {
    // Settings are read first, so the view, toolbar and window placement built below see the
    // stored values.
    loadSettings();
    // The undo object must exist before any updateCommandStates call, because stateOf asks it
    // whether Undo and Redo are enabled.
    m_padUndo = new ScratchPadUndo(m_doc, this);
    // A change pushed outside a document command's batch enables Undo all the same.
    connect(&m_padUndo->stack(), &QUndoStack::indexChanged, this, &MainWindow::updateCommandStates);
    m_view = new PageView(m_doc, m_settings, this);
    setCentralWidget(m_view);
    m_printing = std::make_unique<PrintCommands>(
        m_doc, m_settings, m_view->faces(),
        [this](const std::string& text) { showMessage(text, QMessageBox::Warning); });
    connect(m_view, &PageView::addChordRequested, this,
            [this] { runCommand(cmd::kAddChordToUserDirectory); });
    // highestFirst only picks the strum order; the index and start slot go to the document as they
    // are.
    connect(m_view, &PageView::playRequested, this,
            [this](int index, bool highestFirst, int startSlot) {
                m_doc.playFingering(
                    index, highestFirst ? StrumOrder::HighestFirst : StrumOrder::LowestFirst,
                    startSlot);
            });
    // The marked rectangle in view pixels is passed together with the view's current screen scale.
    connect(m_view, &PageView::markChanged, this,
            [this](LRect pixels) { m_doc.setMark(pixels, m_view->screenScale()); });
    connect(m_view, &PageView::dropRequested, this,
            [this](int target) { m_doc.dropMarkedEntries(target); });
    connect(m_view, &PageView::attributesRequested, this, &MainWindow::openScratchPadAttributes);
    // The status bar must exist before the application-wide event filter is installed, since
    // eventFilter calls it without a null check.
    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);
    // Handlers come first and actions before menus and toolbar: createMenus and createToolBar look
    // actions up by command id, and action() gives null for a command without one.
    createHandlers();
    createActions();
    createMenus();
    createToolBar();
    setWindowTitle(kAppTitle);
    // The stored placement bytes are copied byte for byte into a QByteArray for placeMainWindow.
    const SettingsBytes& placement = m_settings->windowPlacement;
    placeMainWindow(*this, QByteArray(reinterpret_cast<const char*>(placement.data()),
                                      static_cast<qsizetype>(placement.size())));
    // From here on, the document's changes reach documentChanged; that method ignores them until
    // the document has started up.
    m_documentSubscription = m_doc.subscribe([this](Change changes) { documentChanged(changes); });
    // Installed on the whole application, so lock-key state can be refreshed from any window's key
    // release; the destructor removes it.
    qApp->installEventFilter(this);
    updateCommandStates();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

// The whole record is loaded inside one settings change, using the current load context.
void MainWindow::loadSettings() {
    m_settings.change([this](SettingsRecord& record) {
        melvore::loadSettings(*m_store, record, currentLoadContext());
    });
}

// m_startUpQueued makes start-up run only once, even when the window is shown again. The queued
// call runs after this show event returns.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The document starts up once the window is on the screen, before it is first painted.
    if (!m_startUpQueued) {
        m_startUpQueued = true;
        QMetaObject::invokeMethod(this, &MainWindow::finishStartUp, Qt::QueuedConnection);
    }
}

// The view starts up before the document. The user directory and scratch pad are loaded after
// that, so their changes pass documentChanged's started-up check and reach the view. The sound
// opens only after the first paint, queued so painting completes first. startedUp is emitted last.
void MainWindow::finishStartUp() {
    connect(
        m_view, &PageView::firstPainted, this, [this] { m_doc.openSound(); }, Qt::QueuedConnection);
    m_view->startUp();
    m_doc.finishStartUp();
    loadUserDirectory();
    restoreScratchPad();
    emit startedUp();
}

// When the store reports a different location than the settings hold, the settings take the
// store's location. Each load warning is shown in its own box after the entries are handed to the
// document.
void MainWindow::loadUserDirectory() {
    const UserDirLoad loaded = m_userDirStore.load(m_settings->userDirLocation);
    if (loaded.location != m_settings->userDirLocation) {
        m_settings.change(
            [&loaded](SettingsRecord& record) { record.userDirLocation = loaded.location; });
    }
    m_doc.takeUserDirectory(loaded.entries);
    for (const std::string& warning : loaded.warnings) {
        showMessage(warning, QMessageBox::Warning);
    }
}

// An empty optional means success and nothing is shown.
void MainWindow::warnIfAny(const std::optional<std::string>& warning) {
    if (warning) {
        showMessage(*warning, QMessageBox::Warning);
    }
}

void MainWindow::saveUserDirectory() {
    // A failed save is shown: the chords of this run are not in the file, while the old file
    // and its backup are still there.
    if (const Result<void> saved = m_userDirStore.save(m_doc.userDirectory()); !saved) {
        showMessage(userMessage(saved.error()), QMessageBox::Warning);
    }
}

// The pad is restored only when the store kept one, and the undo object learns whether its page
// had been edited. A warning is shown whether or not a pad came back.
void MainWindow::restoreScratchPad() {
    const ScratchPadRestore restore = m_padStore.load();
    if (restore.kept) {
        m_doc.restoreScratchPad(restore.kept->pad);
        m_padUndo->restored(restore.kept->pageEdited);
    }
    if (restore.warning) {
        showMessage(*restore.warning, QMessageBox::Warning);
    }
}

void MainWindow::keepScratchPad() {
    const ScratchPad& pad = m_doc.scratchPad();
    // The edited flag is kept only for a pad that has a page; a pad without one stores false.
    const KeptScratchPad kept{pad, !pad.pagePath().empty() && m_padUndo->pageEdited()};
    if (const Result<void> saved = m_padStore.save(kept); !saved) {
        showMessage(userMessage(saved.error()), QMessageBox::Warning);
    }
}

// Returns true when closing may go on: no page, no edits since load or save, Discard, or a save
// that succeeded. Cancel, closing the box, or a failed save after its warning return false.
bool MainWindow::pageSavedOrDiscarded() {
    const std::string& path = m_doc.scratchPad().pagePath();
    if (path.empty() || !m_padUndo->pageEdited()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, kAppTitle,
                    tr("The Scratch Pad has changed since it was loaded from or saved to its "
                       "page:\n%1\n\nSave the page?")
                        .arg(QString::fromStdString(path)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (runModal(box)) {
        case QMessageBox::Save:
            break;
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
    // The page is written from the scratch pad, whichever view is shown.
    const bool shown = m_doc.scratchPadMode();
    if (!shown) {
        m_doc.toggleScratchPad();
    }
    const std::optional<std::string> warning =
        runSaveHtml(this, m_doc, m_settings.record(), m_view->faces());
    // The earlier view is restored even when the save failed, before any warning is shown.
    if (!shown) {
        m_doc.toggleScratchPad();
    }
    warnIfAny(warning);
    return !warning;
}

// --- Commands ------------------------------------------------------------------------------

void MainWindow::createActions() {
    // Exactly one action is made per table entry and stored under its id, so later lookups by id
    // find it.
    for (const Command* command : commandTable()) {
        // A command without a menu item is named by its tool tip, or else by its prompt.
        const char* text = command->menu.text != nullptr ? command->menu.text
                           : command->toolTip != nullptr ? command->toolTip
                                                         : command->prompt;
        auto* action = new QAction(commandText(text), this);
        if (command->keys != nullptr) {
            action->setShortcuts(QKeySequence::listFromString(QLatin1String(command->keys)));
            addAction(action);  // shortcuts work without a menu
        }
        const QString prompt = commandText(command->prompt);
        // The prompt serves as both the status bar text and the What's This text.
        action->setStatusTip(prompt);
        action->setWhatsThis(prompt);
        if (command->toolTip != nullptr) {
            action->setToolTip(commandText(command->toolTip));
        }
        action->setCheckable(command->checkable);
        connect(action, &QAction::triggered, this, [this, command] { runCommand(*command); });
        m_actions[command->id] = action;
    }
}

// Menus appear in this fixed order, and items keep the table's order within each menu. Command
// states are refreshed each time a menu is about to open, so the items shown are current.
void MainWindow::createMenus() {
    m_menuLetterKeys = new MenuLetterKeys(this);
    for (MainMenu menu : {MainMenu::File, MainMenu::Edit, MainMenu::Search, MainMenu::View,
                          MainMenu::Tools, MainMenu::Help}) {
        QMenu* qmenu = menuBar()->addMenu(menuTitle(menu));
        connect(qmenu, &QMenu::aboutToShow, this, &MainWindow::updateCommandStates);
        m_menuLetterKeys->watch(qmenu);
        for (const Command* command : commandTable()) {
            if (command->menu.menu != menu) {
                continue;
            }
            qmenu->addAction(action(*command));
            if (command->menu.separatorAfter) {
                qmenu->addSeparator();
            }
        }
    }
}

// Only commands with a nonzero toolbar group appear, sorted by (group, position), with a separator
// wherever the group changes. For example, entries in groups 1, 1, 2 give two buttons, a
// separator, then one button.
void MainWindow::createToolBar() {
    // The dpi comes from the screen the window is on while it is being built; later screen changes
    // do not resize the toolbar.
    const ToolbarGeometry geometry = toolbarGeometry(screen()->logicalDotsPerInchX());
    installToolButtonAccessibility();
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName("MainToolBar");
    m_toolBar->setAccessibleName(tr("Toolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(geometry.image);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    std::vector<const Command*> items;
    for (const Command* command : commandTable()) {
        if (command->toolbar.group != 0) {
            items.push_back(command);
        }
    }
    std::sort(items.begin(), items.end(), [](const Command* a, const Command* b) {
        return std::pair(a->toolbar.group, a->toolbar.position) <
               std::pair(b->toolbar.group, b->toolbar.position);
    });
    const Command* previous = nullptr;
    for (const Command* command : items) {
        if (previous != nullptr && previous->toolbar.group != command->toolbar.group) {
            m_toolBar->addSeparator();
        }
        previous = command;
        if (command->toolbar.item == ToolbarItem::ChordSizeBox) {
            addChordSizeBox(*command, geometry.comboWidth, geometry.comboFontPixels);
            continue;
        }
        if (command->toolbar.item == ToolbarItem::ChordSymbolBox) {
            addChordSymbolBox(*command);
            continue;
        }
        QAction* action = this->action(*command);
        action->setIcon(toolbarIcon(*command, geometry.image));
        // In menus a checked item shows its check mark, not a framed button picture.
        action->setIconVisibleInMenu(false);
        m_toolBar->addAction(action);
        if (QWidget* button = m_toolBar->widgetForAction(action)) {
            // Each button gets the fixed size from the geometry band and is named by its action's
            // icon text for screen readers.
            button->setFixedSize(geometry.button);
            button->setAccessibleName(action->iconText());
        }
    }
    // The button that opens the tools a narrow window has no room for.
    if (auto* more = m_toolBar->findChild<QToolButton*>("qt_toolbar_ext_button")) {
        more->setAccessibleName(tr("More Tools"));
        more->setToolTip(tr("More Tools"));
    }
}

// The combo box that chooses the chord size, after a gap of 16 pixels.
void MainWindow::addChordSizeBox(const Command& command, int comboWidth, int comboFontPixels) {
    auto* gap = new QWidget(m_toolBar);
    gap->setFixedWidth(16);
    m_toolBar->addWidget(gap);
    m_chordSizeBox = new QComboBox(m_toolBar);
    // Item i stands for size i + 3: picking "5", item 2, sets size 5. The document's comboItem
    // gives the reverse mapping for the starting index.
    m_chordSizeBox->addItems({"3", "4", "5", "6"});
    m_chordSizeBox->setFixedWidth(comboWidth);
    QFont font("MS Sans Serif");
    font.setBold(true);
    font.setPixelSize(comboFontPixels);
    m_chordSizeBox->setFont(font);
    const QString name = commandText(command.toolTip);
    m_chordSizeBox->setToolTip(name);
    m_chordSizeBox->setAccessibleName(name);
    // Where a combo box is named by its value, screen readers take its label.
    auto* label = new QLabel(name, m_toolBar);
    label->setBuddy(m_chordSizeBox);
    label->hide();
    m_chordSizeBox->setStatusTip(commandText(command.prompt));
    m_chordSizeBox->setCurrentIndex(m_doc.chordSize().comboItem());
    connect(m_chordSizeBox, &QComboBox::activated, this,
            [this](int item) { m_doc.setChordSize(item + 3); });
    m_toolBar->addWidget(m_chordSizeBox);
}

void MainWindow::addChordSymbolBox(const Command& command) {
    m_symbolBox = new ChordSymbolBox(m_doc, commandText(command.toolTip),
                                     commandText(command.prompt), m_toolBar);
    m_toolBar->addWidget(m_symbolBox);
}

void MainWindow::typeChordSymbol() {
    // The box lives on the toolbar, and a hidden widget cannot take focus, so the toolbar is shown
    // first.
    m_toolBar->show();
    m_symbolBox->takeKeyboard();
}

// Returns null for a command id that has no action.
QAction* MainWindow::action(const Command& command) const {
    const auto found = m_actions.find(command.id);
    return found == m_actions.end() ? nullptr : found->second;
}

CommandState MainWindow::stateOf(const Command& command) const {
    // Commands without a handler belong to parts of the program still to come.
    if (m_handlers.count(command.id) == 0) {
        return {false, false};
    }
    // Toolbar and status bar are always enabled, and their checked state follows their visibility;
    // a null pointer before creation reads as unchecked.
    if (&command == &cmd::kViewToolbar) {
        return {true, m_toolBar != nullptr && m_toolBar->isVisible()};
    }
    if (&command == &cmd::kViewStatusBar) {
        return {true, m_statusBar != nullptr && m_statusBar->isVisible()};
    }
    // Undo and Redo are never checked; whether they are enabled comes from the scratch pad undo
    // stack, not from the document.
    if (&command == &cmd::kUndo) {
        return {m_padUndo->canUndo(), false};
    }
    if (&command == &cmd::kRedo) {
        return {m_padUndo->canRedo(), false};
    }
    return command.stateIn(m_doc);
}

void MainWindow::updateCommandStates() {
    // The symbol box is not an action, so it is enabled separately; it is null until the toolbar
    // is built.
    if (m_symbolBox != nullptr) {
        m_symbolBox->setEnabled(stateOf(cmd::kChordSymbol).enabled);
    }
    for (const Command* command : commandTable()) {
        QAction* action = this->action(*command);
        const CommandState state = stateOf(*command);
        action->setEnabled(state.enabled);
        if (action->isCheckable()) {
            action->setChecked(state.checked);
        }
        // A command with a pressed tool tip swaps tips by checked state.
        if (command->pressedToolTip != nullptr) {
            action->setToolTip(
                commandText(state.checked ? command->pressedToolTip : command->toolTip));
        }
        // Named states are handled after the pressed tip, so when both exist the state name wins
        // for the tool tip. Index 1 is used when checked and 0 otherwise, for both tool tip and
        // status tip.
        if (command->stateNames[0] != nullptr) {
            const QString current = commandText(command->stateNames[state.checked ? 1 : 0]);
            action->setToolTip(current);
            action->setStatusTip(current);
        }
    }
}

void MainWindow::runCommand(const Command& command) {
    // A disabled command does nothing. at() cannot miss, because stateOf reports a command without
    // a handler as disabled. States are refreshed either way.
    if (stateOf(command).enabled) {
        m_handlers.at(command.id)();
    }
    updateCommandStates();
}

void MainWindow::createHandlers() {
    // Document-only handlers capture this reference; the rest capture this for window members.
    ChordDocument& doc = m_doc;
    m_handlers = {
        {cmd::kExit.id, [this] { close(); }},
        {cmd::kUndo.id, [this] { m_padUndo->undo(); }},
        {cmd::kRedo.id, [this] { m_padUndo->redo(); }},
        // Add in the note-entry sheet files the chord through the Add Chord dialog over the sheet.
        {cmd::kMelvore.id,
         [this] {
             runNoteEntry(
                 m_doc, m_settings,
                 [this](NoteMask mask, FlatFlags flatFlags) {
                     fileUserChord(QApplication::activeModalWidget(), m_doc, mask, flatFlags);
                 },
                 this);
         }},
        {cmd::kChordDirectory.id, [this] { chooseDirectoryChord(); }},
        {cmd::kChordSymbol.id, [this] { typeChordSymbol(); }},
        {cmd::kUserDirectory.id, [this] { runUserDirectoryCommand(this, m_doc); }},
        {cmd::kAddChordToUserDirectory.id, [this] { runAddChordCommand(this, m_doc); }},
        {cmd::kSaveAsHtml.id,
         [this] { warnIfAny(runSaveAsHtml(this, m_doc, m_settings.record(), m_view->faces())); }},
        {cmd::kSave.id,
         [this] { warnIfAny(runSaveHtml(this, m_doc, m_settings.record(), m_view->faces())); }},
        {cmd::kLoadHtml.id, [this] { warnIfAny(runLoadHtml(this, m_doc)); }},
        {cmd::kExportChords.id, [this] { warnIfAny(runExportChords(this, m_doc)); }},
        {cmd::kImportChordPro.id, [this] { importChordPro(); }},
        {cmd::kViewToolbar.id, [this] { m_toolBar->setVisible(!m_toolBar->isVisible()); }},
        {cmd::kViewStatusBar.id, [this] { m_statusBar->setVisible(!m_statusBar->isVisible()); }},
        {cmd::kChordDisplay.id, [&doc] { doc.toggleChordDisplay(); }},
        {cmd::kFretboard.id, [&doc] { doc.toggleFretboard(); }},
        {cmd::kScratchPad.id, [&doc] { doc.toggleScratchPad(); }},
        {cmd::kClear.id, [&doc] { doc.clear(); }},
        {cmd::kClearAll.id, [&doc] { doc.clearAll(); }},
        {cmd::kBack.id, [&doc] { doc.showPreviousChord(); }},
        {cmd::kForward.id, [&doc] { doc.showNextChord(); }},
        {cmd::kStartHistory.id, [&doc] { doc.showFirstChord(); }},
        {cmd::kEndHistory.id, [&doc] { doc.showLastChord(); }},
        {cmd::kFirstPage.id, [&doc] { doc.showFirstPage(); }},
        {cmd::kPreviousPage.id, [&doc] { doc.showPreviousPage(); }},
        {cmd::kNextPage.id, [&doc] { doc.showNextPage(); }},
        {cmd::kLastPage.id, [&doc] { doc.showLastPage(); }},
        {cmd::kReducedSpan.id, [&doc] { doc.toggleReducedSpan(); }},
        {cmd::kPlayerShapes.id, [&doc] { doc.togglePlayerShapes(); }},
        {cmd::kSize.id, [this] { chooseChordSize(); }},
        {cmd::kLeftHanded.id, [&doc] { doc.toggleLeftHanded(); }},
        {cmd::kClearDiagrams.id, [&doc] { doc.toggleClearDiagrams(); }},
        {cmd::kLanguage.id, [this] { chooseLanguage(); }},
        {cmd::kOptions.id, [this] { m_options.run(this); }},
        {cmd::kDonate.id, [this] { openDonationPage(); }},
        {cmd::kAbout.id, [this] { runAboutCommand(this); }},
        {cmd::kHelpFinder.id, [this] { showHelp(); }},
        {cmd::kHelp.id, [this] { showHelp(); }},
        {cmd::kContextHelp.id, [] { QWhatsThis::enterWhatsThisMode(); }},
        {cmd::kNew.id, [this] { startNewDocument(); }},
        {cmd::kPrint.id, [this] { m_printing->print(this); }},
        {cmd::kPrintPreview.id, [this] { m_printing->preview(this); }},
        {cmd::kPrintSetup.id, [this] { m_printing->setUp(this); }},
        {cmd::kCopy.id, [this] { copyMarkedArea(); }},
        {cmd::kCopyToScratchPad.id, [&doc] { doc.copyToScratchPad(); }},
        {cmd::kCutFromScratchPad.id, [&doc] { doc.cutFromScratchPad(); }},
        {cmd::kScratchPadAttributes.id,
         [this] {
             // The attributes dialog opens only when the document picks an entry.
             if (const std::optional<int> entry = m_doc.chooseScratchPadAttributesEntry()) {
                 openScratchPadAttributes(*entry);
             }
         }},
    };
}

// A report is shown only when non-empty: as information when the import replaced content,
// otherwise as a warning.
void MainWindow::importChordPro() {
    if (const std::optional<ChordProImport> imported = runImportChordPro(this, m_doc);
        imported && !imported->report.empty()) {
        showMessage(imported->report,
                    imported->replaced ? QMessageBox::Information : QMessageBox::Warning);
    }
}

void MainWindow::chooseDirectoryChord() {
    ChordDirectoryDialog dialog(m_doc.directoryRoot(), m_doc.directoryType(),
                                m_settings->shortNames, this);
    if (runModal(dialog) == QDialog::Accepted) {
        // On OK, the chosen root, index and short-name setting all go to the document; Cancel
        // changes nothing.
        m_doc.chooseDirectoryChord(dialog.root(), dialog.selectedIndex(), dialog.shortNames());
    }
}

void MainWindow::chooseChordSize() {
    SizeDialog dialog(m_doc.chordSize().chordsPerRow, this);
    if (runModal(dialog) == QDialog::Accepted) {
        m_doc.setChordSize(dialog.chordsPerRow());
    }
}

void MainWindow::chooseLanguage() {
    LanguageDialog dialog(m_settings->german, this);
    if (runModal(dialog) == QDialog::Accepted) {
        m_doc.setGermanNames(dialog.german());
    }
}

void MainWindow::startNewDocument() {
    // The directory is written before the document drops its contents; window settings are then
    // re-read from storage through m_store.
    saveUserDirectory();
    m_doc.newDocument([this](SettingsRecord& record) {
        reloadWindowSettings(*m_store, record, currentLoadContext());
    });
}

void MainWindow::showHelp() {
    // The help window is made once, on first use, and kept. Later requests show, raise and
    // activate the same window, bringing it to the front.
    if (m_helpWindow == nullptr) {
        m_helpWindow = new HelpWindow(this);
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void MainWindow::copyMarkedArea() {
    QGuiApplication::clipboard()->setImage(m_view->markedAreaImage());
}

void MainWindow::openScratchPadAttributes(int entry) {
    runScratchPadAttributes(this, m_doc, m_settings, entry);
}

void MainWindow::openDonationPage() {
    // When no browser opens the page, its address is shown as text instead.
    if (!QDesktopServices::openUrl(QUrl(kDonationPage))) {
        showMessage(visitText(kDonationPage));
    }
}

// --- Shut-down -----------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
    // When saving is cancelled or fails, the window stays open and nothing else is written.
    if (!pageSavedOrDiscarded()) {
        event->ignore();
        return;
    }
    // The directory and pad are written first. The geometry goes into the settings record before
    // the settings file, so the file holds this placement.
    saveUserDirectory();
    keepScratchPad();
    const QByteArray geometry = saveGeometry();
    m_settings.change([&geometry](SettingsRecord& record) {
        record.windowPlacement.assign(geometry.begin(), geometry.end());
    });
    saveSettingsFile();
    event->accept();
}

void MainWindow::saveSettingsFile() {
    SettingsFile file;
    saveSettings(file, m_settings.record());
    // The text is written to the very file QSettings uses, not through QSettings.
    const Result<void> saved = writeFileProven(m_storage.fileName().toStdString(), file.text());
    if (!saved) {
        // The file of the last good save is still there, and the next start reads it.
        showMessage(tr("The settings could not be saved.").toStdString() + '\n' +
                        userMessage(saved.error()),
                    QMessageBox::Warning);
        return;
    }
    // A new document (Ctrl+N) reads the settings just saved.
    m_storage.sync();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches its window first and then the widgets: ask the X server once, there.
    const bool keyReleased = event->type() == QEvent::KeyRelease && watched->isWindowType();
    // Only this window's activation counts: lock keys may have changed while another window had
    // focus.
    const bool activated = event->type() == QEvent::WindowActivate && watched == this;
    if (keyReleased || activated) {
        m_statusBar->refreshLockKeys();
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- What the document shows ---------------------------------------------------------------

void MainWindow::documentChanged(Change changes) {
    // Changes made before start-up are dropped; finishStartUp loads the directory and pad after
    // the document starts, so those changes still arrive.
    if (!m_doc.startedUp()) {
        return;
    }
    // The combo follows sizes set elsewhere, for example through the Size dialog.
    if (any(changes, Change::ChordSize)) {
        m_chordSizeBox->setCurrentIndex(m_doc.chordSize().comboItem());
    }
    m_view->updateView(changes);
    showCaption(m_doc.caption(screenMetrics()));
    updateCommandStates();
}

std::optional<ScreenMetrics> MainWindow::screenMetrics() const {
    // Always returns metrics, built from the full screen size and the view's dpi.
    const QSize desktop = screen()->size();
    return ScreenMetrics{desktop.width(), desktop.height(), m_view->dpiX(), m_view->dpiY()};
}

void MainWindow::showCaption(const Caption& caption) {
    const QString name = QString::fromStdString(caption.title);
    // An empty caption title gives just the program title; otherwise the result is "title -
    // program title".
    setWindowTitle(name.isEmpty() ? QString(kAppTitle) : name + " - " + kAppTitle);
    m_statusBar->setPanes(QString::fromStdString(caption.chordPane),
                          QString::fromStdString(caption.statusPane));
}

void MainWindow::showMessage(const std::string& text, QMessageBox::Icon icon) {
    // Message boxes are modal with only an OK button, and they are titled with the program title.
    QMessageBox box(icon, kAppTitle, QString::fromStdString(text), QMessageBox::Ok, this);
    runModal(box);
}

}  // namespace melvore
