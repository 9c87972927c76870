#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace melvore::cli {

// "render": draws a page of a chord's fingerings, or the fretboard, into a PNG, SVG or PDF
// file as the window shows it at 96 DPI.
void runRender(Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace melvore::cli
