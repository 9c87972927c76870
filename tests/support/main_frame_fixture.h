#pragma once

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "shell/main_frame.h"

namespace melvore::test {

// Base of Qt tests of the main window: the window on a settings file of its own, which the
// test may write beforehand or read afterwards.
class MainFrameFixture : public QObject {
protected:
    QString settingsPath() const { return m_dir.filePath("Melvore.conf"); }

    void openSettings() {
        m_storage = std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
    }

    // Makes and shows the window on the settings and waits until it has started up.
    [[nodiscard]] bool openFrame() {
        if (!m_dir.isValid()) {
            return false;
        }
        if (!m_storage) {
            openSettings();
        }
        m_frame = std::make_unique<CMainFrame>(*m_storage);
        m_frame->show();
        return QTest::qWaitForWindowExposed(m_frame.get()) &&
               QTest::qWaitFor([this] { return m_frame->document().mainWindowExists(); });
    }

    // Drops the window without closing it (so nothing is saved) and the settings file.
    void discardAll() {
        m_frame.reset();
        m_storage.reset();
        QFile::remove(settingsPath());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_storage;
    std::unique_ptr<CMainFrame> m_frame;
};

}  // namespace melvore::test
