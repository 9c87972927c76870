#pragma once

#include "cli/cli.h"

namespace melvore::cli {

// "html read": the scratch pad a saved page loads, as JSON. "html write": the page Save As
// HTML writes for a scratch pad, a page of a chord's fingerings or the fretboard, and with
// --pdf the PDF it shows. Options default to the user's settings.
CliCommand htmlCommand();

}  // namespace melvore::cli
