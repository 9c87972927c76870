#include "shell/toolbar_icons.h"

// The pictures are compiled into a static library, where nothing else refers to their
// resource: registering it here keeps the linker from dropping it. Outside the namespace, as
// the resource's own functions are.
static void registerToolbarIconResource() {
    Q_INIT_RESOURCE(toolbar_icons);
}

namespace melvore {

QIcon toolbarIcon(const Command& command, QSize imageSize) {
    if (command.icon == nullptr || imageSize.isEmpty()) {
        return {};
    }
    registerToolbarIconResource();
    return QIcon(QStringLiteral(":/icons/%1x%2/%3.svg")
                     .arg(imageSize.width())
                     .arg(imageSize.height())
                     .arg(QLatin1String(command.icon)));
}

}  // namespace melvore
