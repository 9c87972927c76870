#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace melvore::cli {

// "html read": the scratch pad a saved page loads, as JSON. "html write": the page Save As
// HTML writes for a scratch pad, a page of a chord's fingerings or the fretboard, and with
// --pdf the PDF it shows. Options default to the user's settings.
void runHtml(Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace melvore::cli
