#include "core/version_notice.h"

#include "version.h"

namespace melvore {

std::string versionNotice(std::string_view program) {
    return std::string(program) + " " + kVersionText +
           "\n"
           "Copyright (C) 2026 Daskor\n"
           "Melvore is free to use and to pass on unchanged.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace melvore
