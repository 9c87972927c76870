/*
 * Builds one run of the program in a fixed order: the document is connected to the MIDI output,
 * then the main window is made over the settings, document and stores, and only after that are the
 * message box UI, the update command and its start-up check hooked to that window. The destructor
 * drops the window before any other member.
 */
#include "shell/melvore_app.h"

#include "modules/system_https_fetch.h"
#include "shell/main_status_bar.h"
#include "shell/main_window.h"
#include "shell/update_command.h"
#include "update/clock.h"

namespace melvore {

MelvoreApp::MelvoreApp(QSettings& storage, UserDirPlaces& userDirPlaces,
                       std::unique_ptr<MidiOut> midi)
    : m_midi(std::move(midi)),
      m_userDirStore(m_files, userDirPlaces),
      m_padStore(m_files, userDirPlaces),
      m_web(makeSystemHttpsFetch()) {
    m_doc.connectMidiOut(*m_midi);
    m_window = std::make_unique<MainWindow>(storage, m_settings, m_doc, m_userDirStore, m_padStore);
    m_ui.setWindow(m_window.get());
    m_updates = std::make_unique<UpdateCommand>(m_settings, *m_web, SystemClock().localNow(),
                                                m_window.get());
    // After the window is up and the settings are read; the answer comes later.
    m_window->options().setUpdates(*m_updates);
    QObject::connect(m_window.get(), &MainWindow::startedUp, m_updates.get(),
                     &UpdateCommand::runStartUpCheck);
    // The status bar is found by cast; if it is not a MainStatusBar the cast gives null and
    // showStatus then shows nothing.
    m_ui.setStatusBar(qobject_cast<MainStatusBar*>(m_window->statusBar()));
}

MelvoreApp::~MelvoreApp() {
    m_window.reset();
}

}  // namespace melvore
