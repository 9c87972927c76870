/*
 * Turns Qt's own high-DPI scaling off through its environment variable, unless the variable is
 * already set.
 */
#include "shell/screen_scaling.h"

#include <QByteArray>
#include <QtGlobal>

namespace melvore {

void keepScreenPixels() {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArray("0"));
    }
}

}  // namespace melvore
