#pragma once

#include <QIcon>
#include <QSize>

namespace melvore {

// The picture of a toolbar button, drawn for an image size of 16 x 15, 22 x 21 or 28 x 26
// pixels, at device pixel ratios 1 and 2. A null icon for a command without a button.
QIcon toolbarIcon(int command, QSize imageSize);

}  // namespace melvore
