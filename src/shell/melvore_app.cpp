#include "shell/melvore_app.h"

#include "shell/main_frame.h"
#include "shell/main_status_bar.h"

namespace melvore {

MelvoreApp::MelvoreApp(QSettings& storage, UserDirPlaces& userDirPlaces,
                       std::unique_ptr<MidiOut> midi)
    : m_midi(std::move(midi)), m_userDirStore(m_files, userDirPlaces) {
    m_doc.connectMidiOut(*m_midi);
    m_frame = std::make_unique<CMainFrame>(storage, m_settings, m_doc, m_userDirStore);
    m_ui.setWindow(m_frame.get());
    m_ui.setStatusBar(qobject_cast<MainStatusBar*>(m_frame->statusBar()));
}

MelvoreApp::~MelvoreApp() {
    m_frame.reset();
}

}  // namespace melvore
