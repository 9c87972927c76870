#pragma once

#include "update/https_fetch.h"

namespace melvore {

// The name of the network module's entry point, melvoreMakeHttpsFetch below.
inline constexpr const char* kHttpsFetchEntry = "melvoreMakeHttpsFetch";

}  // namespace melvore

// A new QtHttpsFetch with its defaults, for the caller to own. Qt Network and what it brings
// load with the module, at the first fetch (modules/system_https_fetch.h).
extern "C" melvore::HttpsFetch* melvoreMakeHttpsFetch();
