/*
 * Starts the program: the organization and application names are set before the QSettings storage
 * is made, because QSettings locates its store by them. The main frame gets that storage, is
 * shown, and the event loop runs until the window closes.
 */
#include <QApplication>
#include <QSettings>
#include <QTimer>

#include "shell/main_frame.h"
#include "shell/screen_scaling.h"

int main(int argc, char** argv) {
    melvore::keepScreenPixels();
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Daskor");
    QApplication::setApplicationName("Melvore");
    QSettings storage;
    melvore::CMainFrame frame(storage);
    // For start-up measurements: leave as soon as the window has been painted once.
    if (qEnvironmentVariableIsSet("MELVORE_QUIT_AFTER_FIRST_PAINT")) {
        QObject::connect(&frame, &melvore::CMainFrame::startedUp, &app,
                         [] { QTimer::singleShot(0, qApp, &QApplication::quit); });
    }
    frame.show();
    return app.exec();
}
