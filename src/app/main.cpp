#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "core/version_notice.h"
#include "display/page_view.h"
#include "modules/system_midi_out.h"
#include "platform/qt_user_dir_places.h"
#include "shell/core_translation.h"
#include "shell/main_window.h"
#include "shell/melvore_app.h"
#include "shell/screen_scaling.h"
#include "shell/window_translators.h"

namespace {

constexpr const char* kUsage =
    "usage: melvore [--help | --version]\n"
    "Opens the Melvore window, the chord finder for the six-string guitar.\n"
    "  --help     prints this help and exits\n"
    "  --version  prints the version and exits\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so that they work without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << melvore::versionNotice("melvore");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << kUsage;
        return 0;
    }
    melvore::keepScreenPixels();
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Daskor");
    QApplication::setApplicationName("Melvore");
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("com.daskor.Melvore");
    const melvore::WindowTranslators translators(QLocale::system());
    melvore::translateCoreTexts();
    QSettings storage;
    melvore::QtUserDirPlaces userDirPlaces;
    melvore::MelvoreApp melvore(storage, userDirPlaces, melvore::makeSystemMidiOut());
    melvore::MainWindow& window = melvore.window();
    // For start-up measurements: end the process as soon as the window has been painted once,
    // so that the time measured is the start-up's and not the shutdown's.
    if (qEnvironmentVariableIsSet("MELVORE_QUIT_AFTER_FIRST_PAINT")) {
        QObject::connect(window.view(), &melvore::PageView::firstPainted, &app,
                         [] { QTimer::singleShot(0, qApp, [] { std::_Exit(0); }); });
    }
    window.show();
    return app.exec();
}
