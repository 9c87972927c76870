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
#include <set>

#include "dialogs/chord_directory_dialog.h"
#include "dialogs/language_dialog.h"
#include "dialogs/midi_out_page.h"
#include "dialogs/size_dialog.h"
#include "display/page_view.h"
#include "platform/qsettings_store.h"
#include "resources/command_ids.h"
#include "resources/web_addresses.h"
#include "settings/settings_io.h"
#include "shell/about_command.h"
#include "shell/command_table.h"
#include "shell/help_window.h"
#include "shell/html_page_ui.h"
#include "shell/main_status_bar.h"
#include "shell/menu_letter_keys.h"
#include "shell/message_box_ui.h"
#include "shell/note_entry_command.h"
#include "shell/print_commands.h"
#include "shell/scratch_pad_attributes.h"
#include "shell/toolbar_icons.h"
#include "shell/user_directory_commands.h"
#include "shell/window_placement.h"

namespace melvore {

namespace {

constexpr const char* kAppTitle = "Melvore";

const std::set<int> kCheckable = {cmd::kViewToolbar, cmd::kViewStatusBar, cmd::kChordDisplay,
                                  cmd::kFretboard,   cmd::kScratchPad,    cmd::kReducedSpan};

// Toolbar geometry by the screen's horizontal resolution.
struct ToolbarGeometry {
    QSize button;
    QSize image;
    int comboWidth;
    int comboFontPixels;
};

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

MainWindow::MainWindow(QSettings& storage, Settings& settings, ChordDocument& doc,
                       UserDirectoryStore& userDirStore)
    : m_storage(storage),
      m_store(std::make_unique<QSettingsStore>(storage)),
      m_settings(settings),
      m_doc(doc),
      m_userDirStore(userDirStore),
      m_options(doc, settings) {
    loadSettings();
    m_view = new PageView(m_doc, m_settings, this);
    setCentralWidget(m_view);
    m_printing = std::make_unique<PrintCommands>(
        m_doc, m_settings, m_view->faces(),
        [this](const std::string& text) { showMessage(text, QMessageBox::Warning); });
    connect(m_view, &PageView::addChordRequested, this,
            [this] { runCommand(cmd::kAddChordToUserDirectory); });
    connect(m_view, &PageView::playRequested, this,
            [this](int index, bool highestFirst, int startSlot) {
                m_doc.playFingering(
                    index, highestFirst ? StrumOrder::HighestFirst : StrumOrder::LowestFirst,
                    startSlot);
            });
    connect(m_view, &PageView::markChanged, this,
            [this](LRect pixels) { m_doc.setMark(pixels, m_view->screenScale()); });
    connect(m_view, &PageView::dropRequested, this,
            [this](int target) { m_doc.dropMarkedEntries(target); });
    connect(m_view, &PageView::attributesRequested, this, &MainWindow::openScratchPadAttributes);
    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);
    createHandlers();
    createActions();
    createMenus();
    createToolBar();
    setWindowTitle(kAppTitle);
    const SettingsBytes& placement = m_settings->windowPlacement;
    placeMainWindow(*this, QByteArray(reinterpret_cast<const char*>(placement.data()),
                                      static_cast<qsizetype>(placement.size())));
    m_documentSubscription = m_doc.subscribe([this](Change changes) { documentChanged(changes); });
    qApp->installEventFilter(this);
    updateCommandStates();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::loadSettings() {
    m_settings.change([this](SettingsRecord& record) {
        melvore::loadSettings(*m_store, record, currentLoadContext());
    });
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The document starts up once the window is on the screen, before it is first painted.
    if (!m_startUpQueued) {
        m_startUpQueued = true;
        QMetaObject::invokeMethod(this, &MainWindow::finishStartUp, Qt::QueuedConnection);
    }
}

void MainWindow::finishStartUp() {
    connect(
        m_view, &PageView::firstPainted, this, [this] { m_doc.openSound(); }, Qt::QueuedConnection);
    m_view->startUp();
    m_doc.finishStartUp();
    loadUserDirectory();
    emit startedUp();
}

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

// --- Commands ------------------------------------------------------------------------------

void MainWindow::createActions() {
    for (const Menu& menu : mainMenu()) {
        for (const MenuItem& item : menu.items) {
            QString text = QString::fromUtf8(item.text);
            auto* action = new QAction(text.section('\t', 0, 0), this);
            m_actions[item.command] = action;
        }
    }
    for (int command : {cmd::kReducedSpan, cmd::kContextHelp, cmd::kNew, cmd::kSave, cmd::kPaste,
                        cmd::kCut, cmd::kUndo, cmd::kHelp, cmd::kNextPane, cmd::kPreviousPane}) {
        m_actions[command] = new QAction(this);
    }
    for (const Accelerator& accelerator : accelerators()) {
        QAction* action = m_actions.at(accelerator.command);
        QList<QKeySequence> keys = action->shortcuts();
        keys.append(QKeySequence(QString::fromLatin1(accelerator.keys)));
        action->setShortcuts(keys);
        addAction(action);  // shortcuts work without a menu
    }
    for (auto& [command, action] : m_actions) {
        const CommandPrompt prompt = commandPrompt(command);
        action->setStatusTip(QString::fromUtf8(prompt.prompt));
        action->setWhatsThis(QString::fromUtf8(prompt.prompt));
        if (*prompt.toolTip != '\0') {
            action->setToolTip(QString::fromUtf8(prompt.toolTip));
        }
        if (action->text().isEmpty()) {
            action->setText(*prompt.toolTip != '\0' ? prompt.toolTip : prompt.prompt);
        }
        action->setCheckable(kCheckable.count(command) != 0);
        connect(action, &QAction::triggered, this,
                [this, command = command] { runCommand(command); });
    }
}

void MainWindow::createMenus() {
    m_menuLetterKeys = new MenuLetterKeys(this);
    for (const Menu& menu : mainMenu()) {
        QMenu* qmenu = menuBar()->addMenu(QString::fromUtf8(menu.title));
        connect(qmenu, &QMenu::aboutToShow, this, &MainWindow::updateCommandStates);
        m_menuLetterKeys->watch(qmenu);
        for (const MenuItem& item : menu.items) {
            qmenu->addAction(m_actions.at(item.command));
            if (item.separatorAfter) {
                qmenu->addSeparator();
            }
        }
    }
}

void MainWindow::createToolBar() {
    const ToolbarGeometry geometry = toolbarGeometry(screen()->logicalDotsPerInchX());
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName("MainToolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(geometry.image);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    for (int slot : toolbarSlots()) {
        if (slot == kSeparatorSlot) {
            m_toolBar->addSeparator();
        } else if (slot == kChordSizeGapSlot) {
            auto* gap = new QWidget(m_toolBar);
            gap->setFixedWidth(16);
            m_toolBar->addWidget(gap);
        } else if (slot == kChordSizeSlot) {
            m_chordSizeBox = new QComboBox(m_toolBar);
            m_chordSizeBox->addItems({"3", "4", "5", "6"});
            m_chordSizeBox->setFixedWidth(geometry.comboWidth);
            QFont font("MS Sans Serif");
            font.setBold(true);
            font.setPixelSize(geometry.comboFontPixels);
            m_chordSizeBox->setFont(font);
            m_chordSizeBox->setToolTip("Size");
            m_chordSizeBox->setAccessibleName("Size");
            // Where a combo box is named by its value, screen readers take its label.
            auto* label = new QLabel("Size", m_toolBar);
            label->setBuddy(m_chordSizeBox);
            label->hide();
            m_chordSizeBox->setStatusTip(commandPrompt(cmd::kSize).prompt);
            m_chordSizeBox->setCurrentIndex(m_doc.chordSize().comboItem());
            connect(m_chordSizeBox, &QComboBox::activated, this,
                    [this](int item) { m_doc.setChordSize(item + 3); });
            m_toolBar->addWidget(m_chordSizeBox);
        } else {
            QAction* action = m_actions.at(slot);
            action->setIcon(toolbarIcon(slot, geometry.image));
            // In menus a checked item shows its check mark, not a framed button picture.
            action->setIconVisibleInMenu(false);
            m_toolBar->addAction(action);
            if (QWidget* button = m_toolBar->widgetForAction(action)) {
                button->setFixedSize(geometry.button);
                button->setAccessibleName(action->iconText());
            }
        }
    }
}

QAction* MainWindow::action(int command) const {
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

CommandState MainWindow::stateOf(int command) const {
    // Commands without a handler belong to parts of the program still to come.
    if (m_handlers.count(command) == 0) {
        return {false, false};
    }
    switch (command) {
        case cmd::kViewToolbar:
            return {true, m_toolBar != nullptr && m_toolBar->isVisible()};
        case cmd::kViewStatusBar:
            return {true, m_statusBar != nullptr && m_statusBar->isVisible()};
        default:
            return m_doc.stateOf(command);
    }
}

void MainWindow::updateCommandStates() {
    for (auto& [command, action] : m_actions) {
        const CommandState state = stateOf(command);
        action->setEnabled(state.enabled);
        if (action->isCheckable()) {
            action->setChecked(state.checked);
        }
        if (const char* tip = toggleToolTip(command, state.checked)) {
            action->setToolTip(tip);
        }
    }
}

void MainWindow::runCommand(int command) {
    if (stateOf(command).enabled) {
        m_handlers.at(command)();
    }
    updateCommandStates();
}

void MainWindow::createHandlers() {
    ChordDocument& doc = m_doc;
    m_handlers = {
        {cmd::kExit, [this] { close(); }},
        // Add in the note-entry sheet files nothing until the Add New Chord dialog is there.
        {cmd::kMelvore,
         [this] {
             runNoteEntry(
                 m_doc, m_settings,
                 [this](NoteMask mask, FlatFlags flatFlags) {
                     fileUserChord(QApplication::activeModalWidget(), m_doc, mask, flatFlags);
                 },
                 this);
         }},
        {cmd::kChordDirectory, [this] { chooseDirectoryChord(); }},
        {cmd::kUserDirectory, [this] { runUserDirectoryCommand(this, m_doc); }},
        {cmd::kAddChordToUserDirectory, [this] { runAddChordCommand(this, m_doc); }},
        {cmd::kSaveAsHtml,
         [this] { warnIfAny(runSaveAsHtml(this, m_doc, m_settings.record(), m_view->faces())); }},
        {cmd::kSave,
         [this] { warnIfAny(runSaveHtml(this, m_doc, m_settings.record(), m_view->faces())); }},
        {cmd::kLoadHtml, [this] { warnIfAny(runLoadHtml(this, m_doc)); }},
        {cmd::kViewToolbar, [this] { m_toolBar->setVisible(!m_toolBar->isVisible()); }},
        {cmd::kViewStatusBar, [this] { m_statusBar->setVisible(!m_statusBar->isVisible()); }},
        {cmd::kChordDisplay, [&doc] { doc.toggleChordDisplay(); }},
        {cmd::kFretboard, [&doc] { doc.toggleFretboard(); }},
        {cmd::kScratchPad, [&doc] { doc.toggleScratchPad(); }},
        {cmd::kClear, [&doc] { doc.clear(); }},
        {cmd::kClearAll, [&doc] { doc.clearAll(); }},
        {cmd::kBack, [&doc] { doc.showPreviousChord(); }},
        {cmd::kForward, [&doc] { doc.showNextChord(); }},
        {cmd::kStartHistory, [&doc] { doc.showFirstChord(); }},
        {cmd::kEndHistory, [&doc] { doc.showLastChord(); }},
        {cmd::kFirstPage, [&doc] { doc.showFirstPage(); }},
        {cmd::kPreviousPage, [&doc] { doc.showPreviousPage(); }},
        {cmd::kNextPage, [&doc] { doc.showNextPage(); }},
        {cmd::kLastPage, [&doc] { doc.showLastPage(); }},
        {cmd::kReducedSpan, [&doc] { doc.toggleReducedSpan(); }},
        {cmd::kSize, [this] { chooseChordSize(); }},
        {cmd::kLanguage, [this] { chooseLanguage(); }},
        {cmd::kOptions, [this] { m_options.run(this); }},
        {cmd::kDonate, [this] { openDonationPage(); }},
        {cmd::kAbout, [this] { runAboutCommand(this); }},
        {cmd::kHelpFinder, [this] { showHelp(); }},
        {cmd::kHelp, [this] { showHelp(); }},
        {cmd::kContextHelp, [] { QWhatsThis::enterWhatsThisMode(); }},
        {cmd::kNew, [this] { startNewDocument(); }},
        {cmd::kPrint, [this] { m_printing->print(this); }},
        {cmd::kPrintPreview, [this] { m_printing->preview(this); }},
        {cmd::kPrintSetup, [this] { m_printing->setUp(this); }},
        {cmd::kCopy, [this] { copyMarkedArea(); }},
        {cmd::kCopyToScratchPad, [&doc] { doc.copyToScratchPad(); }},
        {cmd::kCutFromScratchPad, [&doc] { doc.cutFromScratchPad(); }},
        {cmd::kScratchPadAttributes,
         [this] {
             if (const std::optional<int> entry = m_doc.chooseScratchPadAttributesEntry()) {
                 openScratchPadAttributes(*entry);
             }
         }},
    };
}

void MainWindow::chooseDirectoryChord() {
    ChordDirectoryDialog dialog(m_doc.directoryRoot(), m_doc.directoryType(),
                                m_settings->shortNames, this);
    if (runModal(dialog) == QDialog::Accepted) {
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
    saveUserDirectory();
    m_doc.newDocument([this](SettingsRecord& record) {
        reloadWindowSettings(*m_store, record, currentLoadContext());
    });
}

void MainWindow::showHelp() {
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
    if (!QDesktopServices::openUrl(QUrl(kDonationPage))) {
        showMessage(visitText(kDonationPage));
    }
}

// --- Shut-down -----------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
    saveUserDirectory();
    const QByteArray geometry = saveGeometry();
    m_settings.change([&geometry](SettingsRecord& record) {
        record.windowPlacement.assign(geometry.begin(), geometry.end());
    });
    saveSettings(*m_store, m_settings.record());
    m_storage.sync();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches its window first and then the widgets: ask the X server once, there.
    const bool keyReleased = event->type() == QEvent::KeyRelease && watched->isWindowType();
    const bool activated = event->type() == QEvent::WindowActivate && watched == this;
    if (keyReleased || activated) {
        m_statusBar->refreshLockKeys();
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- What the document shows ---------------------------------------------------------------

void MainWindow::documentChanged(Change changes) {
    if (!m_doc.startedUp()) {
        return;
    }
    if (any(changes, Change::ChordSize)) {
        m_chordSizeBox->setCurrentIndex(m_doc.chordSize().comboItem());
    }
    m_view->updateView();
    showCaption(m_doc.caption(screenMetrics()));
    updateCommandStates();
}

std::optional<ScreenMetrics> MainWindow::screenMetrics() const {
    const QSize desktop = screen()->size();
    return ScreenMetrics{desktop.width(), desktop.height(), m_view->dpiX(), m_view->dpiY()};
}

void MainWindow::showCaption(const Caption& caption) {
    const QString name = QString::fromStdString(caption.title);
    setWindowTitle(name.isEmpty() ? QString(kAppTitle) : name + " - " + kAppTitle);
    m_statusBar->setPanes(QString::fromStdString(caption.chordPane),
                          QString::fromStdString(caption.statusPane));
}

void MainWindow::showMessage(const std::string& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, kAppTitle, QString::fromStdString(text), QMessageBox::Ok, this);
    runModal(box);
}

}  // namespace melvore
