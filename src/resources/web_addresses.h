#pragma once

#include <string>
#include <string_view>

#include "resources/strings.h"

// Where the maker's pages are.
namespace melvore {

inline constexpr const char* kDonationPage = "https://daskor.com/Melvore/donate.html";
inline constexpr const char* kProductSite = "https://daskor.com/Melvore/";
inline constexpr const char* kProductHost = "daskor.com";

// "Please visit " and the address without its scheme, for when no browser opens.
inline std::string visitText(std::string_view address) {
    const std::size_t scheme = address.find("://");
    return translated(kTextPleaseVisit) +
           std::string(scheme == std::string_view::npos ? address : address.substr(scheme + 3));
}

}  // namespace melvore
