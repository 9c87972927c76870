#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <map>
#include <memory>

#include "document/mvwin_doc.h"
#include "files/user_directory_store.h"

class QAction;
class QComboBox;
class QDialog;
class QSettings;
class QToolBar;

namespace melvore {

class CMvwinView;
class HelpWindow;
class MainStatusBar;
class MenuLetterKeys;
class QSettingsStore;

// The main window: menus, toolbar and status bar around the one view. It reads the settings
// when it is made and writes them when it closes, runs every command on the document, and
// shows what the document says changed.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The settings, the document and the user directory store must outlive the window (see
    // MelvoreApp).
    CMainFrame(QSettings& storage, Settings& settings, CMvwinDoc& doc,
               UserDirectoryStore& userDirStore);
    ~CMainFrame() override;

    CMvwinDoc& document() { return m_doc; }
    // The action of a command, for tests and the toolbar.
    QAction* action(int command) const;

    void runCommand(int command);

    CMvwinView* view() const { return m_view; }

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

    void loadSettings();
    void createHandlers();
    void createActions();
    void createMenus();
    void createToolBar();
    void finishStartUp();
    void loadUserDirectory();
    // When the document's contents go: at Ctrl+N and at close.
    void saveUserDirectory();
    void updateCommandStates();
    CommandState stateOf(int command) const;

    void chooseDirectoryChord();
    void chooseChordSize();
    void chooseSound();
    void chooseMidiOut();
    void chooseLanguage();
    void startNewDocument();
    void openDonationPage();
    void showHelp();

    QSettings& m_storage;
    std::unique_ptr<QSettingsStore> m_store;
    Settings& m_settings;
    CMvwinDoc& m_doc;
    UserDirectoryStore& m_userDirStore;
    Subscription m_documentSubscription;
    bool m_startUpQueued = false;
    CMvwinView* m_view = nullptr;
    MainStatusBar* m_statusBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QComboBox* m_chordSizeBox = nullptr;
    HelpWindow* m_helpWindow = nullptr;
    MenuLetterKeys* m_menuLetterKeys = nullptr;
    std::map<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_handlers;
};

}  // namespace melvore
