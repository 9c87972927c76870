#pragma once

#include <string>
#include <string_view>

namespace melvore {

// What `--version` prints for one of the programs, in the GNU form: the program and its
// version on the first line, then the copyright and the terms of use.
std::string versionNotice(std::string_view program);

}  // namespace melvore
