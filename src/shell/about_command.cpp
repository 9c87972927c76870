/*
 * Gathers the platform's name and version, plus the screen's shape and resolution when the window
 * has a screen, and shows them in the About dialog, run modally.
 */
#include "shell/about_command.h"

#include <QScreen>
#include <QSysInfo>
#include <QWidget>
#include <cmath>

#include "dialogs/about_dialog.h"
#include "dialogs/run_modal.h"
#include "layout/screen_dpi.h"

namespace melvore {

void runAboutCommand(QWidget* parent) {
    PlatformFacts facts{QSysInfo::prettyProductName(), QSysInfo::productVersion()};
    if (const QScreen* screen = parent->screen()) {
        const QSizeF size = screen->physicalSize();
        // The physical size is rounded to whole millimetres first.
        facts.aspectRatio = aspectRatio(static_cast<int>(std::lround(size.width())),
                                        static_cast<int>(std::lround(size.height())));
        // The DPI is the mean of the horizontal and vertical logical DPI, rounded.
        facts.dpi = static_cast<int>(
            std::lround((screen->logicalDotsPerInchX() + screen->logicalDotsPerInchY()) / 2));
    }
    AboutDialog dialog(facts, parent);
    runModal(dialog);
}

}  // namespace melvore
