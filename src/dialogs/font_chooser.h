#pragma once

#include <functional>
#include <optional>

#include "settings/settings_record.h"

namespace melvore {

// Opens the font dialog on a font (its size limits in the setting), with the face list
// filtered or not; nothing when the user cancelled.
using FontChooser = std::function<std::optional<FontSetting>(const FontSetting& font, bool filter)>;

}  // namespace melvore
