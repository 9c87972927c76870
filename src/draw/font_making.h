#pragma once

#include <QFont>

#include "layout/font_rules.h"

namespace melvore {

// The Qt font for a surface whose logical unit covers `devicePerUnit` device pixels. Pitch
// and family only steer the choice of a substitute on Windows; fontconfig substitutes by
// itself, so they are not passed on.
QFont toQFont(const LogFont& font, double devicePerUnit);

}  // namespace melvore
