#pragma once

#include <QIcon>
#include <QSize>

#include "shell/command.h"

namespace melvore {

// The picture of a command's toolbar button, drawn for an image size of 16 x 15, 22 x 21 or
// 28 x 26 pixels, whose straight edges fall on whole pixels at that size and at twice it. A null
// icon for a command without a picture.
QIcon toolbarIcon(const Command& command, QSize imageSize);

}  // namespace melvore
