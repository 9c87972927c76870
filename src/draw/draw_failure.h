#pragma once

#include <string>

namespace melvore {

// What failed while drawing.
enum class DrawFailure { TextOut = 0, Ellipse = 1, SelectObject = 2 };

// The message for a failed drawing call; `caller` names the routine, `detail` the object
// that could not be selected.
std::string composeErrorMessage(DrawFailure kind, const std::string& caller,
                                const std::string& detail);

// Drawing goes on after a failure and the user is not bothered: the message only reaches
// the "melvore.drawing" debug log.
void logDrawFailure(DrawFailure kind, const std::string& caller = {},
                    const std::string& detail = {});

}  // namespace melvore
