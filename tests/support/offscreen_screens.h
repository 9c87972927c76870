#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Screens of chosen sizes and DPI for the offscreen platform, for tests of how windows fit
// and scale. Make it before the application object, as the platform reads it then; the first
// screen is the primary one.
namespace melvore::test {

class OffscreenScreens {
public:
    // screensJson: the "screens" array of the offscreen platform's configuration, e.g.
    // [{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96}].
    explicit OffscreenScreens(const QByteArray& screensJson) {
        const QString path = m_dir.filePath("screens.json");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("{\"screens\": " + screensJson + "}");
        }
        // The test environment fixes every screen at 96 DPI; here each has its own.
        qunsetenv("QT_FONT_DPI");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace melvore::test
