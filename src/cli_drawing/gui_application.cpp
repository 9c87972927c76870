/*
 * Creates the Qt GUI application the drawing commands need, unless one already exists. It keeps
 * only critical and fatal Qt messages and falls back to the offscreen platform when none is
 * chosen.
 */
#include "cli_drawing/gui_application.h"

namespace melvore::cli {

namespace {

QtMessageHandler passedOnHandler = nullptr;

void keepSeriousMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Other message types are dropped, and serious ones go on to the handler that was installed
    // before.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        passedOnHandler(type, context, text);
    }
}

}  // namespace

std::unique_ptr<QGuiApplication> guiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // The previous handler is kept so that serious messages still reach it.
    passedOnHandler = qInstallMessageHandler(keepSeriousMessages);
    // A platform the user set in the environment is left as it is.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // These are static because QGuiApplication keeps references to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "melvore-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace melvore::cli
