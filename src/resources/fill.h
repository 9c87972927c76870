#pragma once

#include <initializer_list>
#include <string>

namespace melvore {

// Replaces each "%i" of a text, in order, by the next number.
std::string fillNumbers(const char* pattern, std::initializer_list<int> numbers);

}  // namespace melvore
