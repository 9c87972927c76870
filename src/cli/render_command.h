#pragma once

#include "cli/cli.h"

namespace melvore::cli {

// "render": draws a page of a chord's fingerings, or the fretboard, into a PNG, SVG or PDF
// file as the window shows it at 96 DPI. It needs the drawing code, so only the program
// itself offers it.
CliCommand renderCommand();

}  // namespace melvore::cli
