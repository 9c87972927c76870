#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace melvore::cli {

// "print": prints the pages the window's Print command prints, of a chord, its fretboard or
// a scratch pad, into a PDF file.
void runPrint(Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace melvore::cli
