#pragma once

class QWidget;

namespace melvore {

// "&About Melvore...": the About box with the facts of this machine and its screen.
void runAboutCommand(QWidget* parent);

}  // namespace melvore
