#pragma once

#include <memory>

#include "document/chord_document.h"
#include "files/scratch_pad_store.h"
#include "files/user_directory_store.h"
#include "platform/qt_text_files.h"
#include "settings/settings.h"
#include "shell/message_box_ui.h"
#include "sound/midi_out.h"
#include "update/https_fetch.h"

class QSettings;

namespace melvore {

class MainWindow;
class UpdateCommand;

// What one run of the program owns. The main window is made last and goes first, so the
// settings and the document outlive every widget and every command that refers to them.
class MelvoreApp {
public:
    // `storage` keeps the settings between runs and `userDirPlaces` says where the user
    // directory file and the kept scratch pad live; both must outlive the application. The document
    // plays through `midi`.
    MelvoreApp(QSettings& storage, UserDirPlaces& userDirPlaces, std::unique_ptr<MidiOut> midi);
    ~MelvoreApp();
    MelvoreApp(const MelvoreApp&) = delete;
    MelvoreApp& operator=(const MelvoreApp&) = delete;

    Settings& settings() { return m_settings; }
    ChordDocument& document() { return m_doc; }
    MainWindow& window() { return *m_window; }
    // The update check, for "Check Now" and the download button of the Options sheet.
    UpdateCommand& updates() { return *m_updates; }

private:
    Settings m_settings;
    MessageBoxUi m_ui;
    std::unique_ptr<MidiOut> m_midi;
    ChordDocument m_doc{m_settings, m_ui};
    QtTextFiles m_files;
    UserDirectoryStore m_userDirStore;
    ScratchPadStore m_padStore;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<HttpsFetch> m_web;
    std::unique_ptr<UpdateCommand> m_updates;
};

}  // namespace melvore
