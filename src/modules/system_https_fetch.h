#pragma once

#include <memory>

#include "update/https_fetch.h"

namespace melvore {

// The program's HTTPS fetch, that of the network module (QtHttpsFetch). The module is loaded
// at the first fetch, so a run that never asks the web never loads Qt Network. When the
// module is missing or does not load, the fetch fails with a NetworkFailure that says why.
std::unique_ptr<HttpsFetch> makeSystemHttpsFetch();

}  // namespace melvore
