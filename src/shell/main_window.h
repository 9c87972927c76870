#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "document/chord_document.h"
#include "files/scratch_pad_store.h"
#include "files/user_directory_store.h"
#include "shell/command.h"
#include "shell/options_command.h"

class QAction;
class QComboBox;
class QDialog;
class QSettings;
class QToolBar;

namespace melvore {

class ChordSymbolBox;
class PageView;
class HelpWindow;
class MainStatusBar;
class MenuLetterKeys;
class PrintCommands;
class QSettingsStore;
class ScratchPadUndo;

// The main window: menus, toolbar and status bar around the one view. It reads the settings
// when it is made and writes them when it closes, runs every command on the document, and
// shows what the document says changed.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The settings, the document and the stores must outlive the window (see MelvoreApp).
    MainWindow(QSettings& storage, Settings& settings, ChordDocument& doc,
               UserDirectoryStore& userDirStore, ScratchPadStore& padStore);
    ~MainWindow() override;

    ChordDocument& document() { return m_doc; }
    // The action of a command, for tests and the toolbar.
    QAction* action(const Command& command) const;

    void runCommand(const Command& command);

    PageView* view() const { return m_view; }
    OptionsCommand& options() { return m_options; }
    PrintCommands& printing() { return *m_printing; }
    ScratchPadUndo& scratchPadUndo() { return *m_padUndo; }

signals:
    // The document has finished its start-up, right after the window was first shown.
    void startedUp();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void documentChanged(Change changes);
    std::optional<ScreenMetrics> screenMetrics() const;
    void showCaption(const Caption& caption);
    void showMessage(const std::string& text, QMessageBox::Icon icon = QMessageBox::Information);
    void warnIfAny(const std::optional<std::string>& warning);

    void loadSettings();
    void createHandlers();
    void createActions();
    void createMenus();
    void createToolBar();
    void addChordSizeBox(const Command& command, int comboWidth, int comboFontPixels);
    void addChordSymbolBox(const Command& command);
    // Ctrl+L: to the symbol box, on the toolbar shown for it.
    void typeChordSymbol();
    void finishStartUp();
    void loadUserDirectory();
    // When the document's contents go: at Ctrl+N and at close.
    void saveUserDirectory();
    void saveSettingsFile();
    // The scratch pad of the last run, at start-up, and this run's, at close.
    void restoreScratchPad();
    void keepScratchPad();
    // At close: whether to go on, after asking to save a page whose scratch pad has changed.
    bool pageSavedOrDiscarded();
    void updateCommandStates();
    CommandState stateOf(const Command& command) const;

    void chooseDirectoryChord();
    // Import ChordPro Chords, then what it has to tell: skipped lines, or why nothing was read.
    void importChordPro();
    void chooseChordSize();
    void chooseLanguage();
    void startNewDocument();
    void openDonationPage();
    void showHelp();
    // Copy to Clipboard: a picture of the marked area.
    void copyMarkedArea();
    // The attributes of scratch pad entry `entry`, from the command and the double click.
    void openScratchPadAttributes(int entry);

    QSettings& m_storage;
    std::unique_ptr<QSettingsStore> m_store;
    Settings& m_settings;
    ChordDocument& m_doc;
    UserDirectoryStore& m_userDirStore;
    ScratchPadStore& m_padStore;
    OptionsCommand m_options;
    ScratchPadUndo* m_padUndo = nullptr;
    Subscription m_documentSubscription;
    bool m_startUpQueued = false;
    PageView* m_view = nullptr;
    MainStatusBar* m_statusBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QComboBox* m_chordSizeBox = nullptr;
    ChordSymbolBox* m_symbolBox = nullptr;
    HelpWindow* m_helpWindow = nullptr;
    MenuLetterKeys* m_menuLetterKeys = nullptr;
    std::unique_ptr<PrintCommands> m_printing;
    // By command id.
    std::map<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_handlers;
};

}  // namespace melvore
