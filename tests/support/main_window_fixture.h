#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "display/page_view.h"
#include "platform/qt_user_dir_places.h"
#include "shell/main_window.h"
#include "shell/melvore_app.h"
#include "sound/recording_midi_out.h"

namespace melvore::test {

// Base of Qt tests of the main window: the program on a settings file, a documents folder and
// a data folder of its own, which the test may write beforehand or read afterwards. Its
// working folder is the same temporary folder.
class MainWindowFixture : public QObject {
protected:
    QString settingsPath() const { return m_dir.filePath("Melvore.conf"); }
    QString documentsPath() const { return m_dir.filePath("Documents"); }
    QString dataPath() const { return m_dir.filePath("Data"); }

    void openSettings() {
        m_storage = std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
    }

    // Makes the program on the settings, shows its window and waits until it has started up,
    // been painted and opened its sound. It plays into a recorder unless given `midi`.
    [[nodiscard]] bool openWindow(std::unique_ptr<MidiOut> midi = nullptr) {
        if (!m_dir.isValid()) {
            return false;
        }
        if (!m_storage) {
            openSettings();
        }
        if (midi) {
            m_app = std::make_unique<MelvoreApp>(*m_storage, m_userDirPlaces, std::move(midi));
        } else {
            makeApp();
        }
        m_window = &m_app->window();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window) ||
            !QTest::qWaitFor([this] { return m_window->view()->painted(); })) {
            return false;
        }
        // The sound opens in a call queued by the first paint.
        QCoreApplication::processEvents();
        return m_app->document().startedUp();
    }

    // Makes the program on the settings, playing into a fresh recorder with one device, which
    // fails to open with m_openFailure when that is set.
    void makeApp() {
        auto midi = std::make_unique<RecordingMidiOut>();
        midi->devices = {"Synth"};
        midi->openFailure = m_openFailure;
        m_midi = midi.get();
        m_app = std::make_unique<MelvoreApp>(*m_storage, m_userDirPlaces, std::move(midi));
    }

    // Ends the program without closing its window, so nothing is saved.
    void dropApp() {
        m_window = nullptr;
        m_app.reset();
    }

    // Drops the program, the settings file and the scratch pad kept for the next run.
    void discardAll() {
        dropApp();
        m_storage.reset();
        QFile::remove(settingsPath());
        QDir(dataPath()).removeRecursively();
    }

    QTemporaryDir m_dir;
    QtUserDirPlaces m_userDirPlaces{documentsPath().toStdString(), m_dir.path().toStdString(),
                                    dataPath().toStdString()};
    std::unique_ptr<QSettings> m_storage;
    std::unique_ptr<MelvoreApp> m_app;
    std::optional<EdgeError> m_openFailure;
    RecordingMidiOut* m_midi = nullptr;  // the program's
    MainWindow* m_window = nullptr;
};

}  // namespace melvore::test
