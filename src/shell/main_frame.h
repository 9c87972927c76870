#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

#include "document/document_ui.h"
#include "document/mvwin_doc.h"
#include "settings/settings_record.h"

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

// The main window: menus, toolbar and status bar around the one view. It owns the settings
// (read when it is made, written when it closes) and the document, and runs every command.
class CMainFrame : public QMainWindow, private DocumentUi {
    Q_OBJECT
public:
    explicit CMainFrame(QSettings& storage);
    ~CMainFrame() override;

    CMvwinDoc& document() { return m_doc; }
    // The action of a command, for tests and the toolbar.
    QAction* action(int command) const;

    void runCommand(int command);

signals:
    // The document has finished its start-up at the view's first paint.
    void startedUp();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // DocumentUi
    void showMessage(const std::string& text, MessageIcon icon) override;
    void redrawAllViews() override;
    std::optional<ScreenMetrics> viewScreen() const override;
    bool showCaption(const std::string& title, const std::string& chordPane,
                     const std::string& statusPane) override;
    void clearMark() override;
    void selectChordSizeItem(int item) override;

    void loadSettings();
    void createHandlers();
    void createActions();
    void createMenus();
    void createToolBar();
    void finishStartUp();
    void updateCommandStates();
    CommandState stateOf(int command) const;

    int runModal(QDialog& dialog);
    void chooseDirectoryChord();
    void chooseChordSize();
    void chooseLanguage();
    void startNewDocument();
    void openDonationPage();
    void showHelp();

    QSettings& m_storage;
    std::unique_ptr<QSettingsStore> m_store;
    SettingsRecord m_settings;
    CMvwinDoc m_doc;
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
