#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace melvore {

// Replaces each "%i" of a text, in order, by the next number.
std::string fillNumbers(std::string_view pattern, std::initializer_list<int> numbers);

}  // namespace melvore
