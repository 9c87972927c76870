#pragma once

#include "cli/cli.h"

namespace melvore::cli {

// "print": prints the pages the window's Print command prints, of a chord, its fretboard or
// a scratch pad, into a PDF file.
CliCommand printCommand();

}  // namespace melvore::cli
