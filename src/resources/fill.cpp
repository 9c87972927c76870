/*
 * Builds a text from a pattern by putting the next number, in decimal, in place of each "%i".
 */
#include "resources/fill.h"

#include <string_view>

namespace melvore {

std::string fillNumbers(std::string_view pattern, std::initializer_list<int> numbers) {
    std::string text;
    const std::string_view rest = pattern;
    auto next = numbers.begin();
    std::size_t from = 0;
    // The loop stops once the numbers run out, so any later "%i" stays as written and extra
    // numbers are ignored. For example, "Pg %i/%i" with {3, 9} gives "Pg 3/9".
    for (std::size_t at = rest.find("%i"); at != std::string_view::npos && next != numbers.end();
         at = rest.find("%i", from)) {
        text.append(rest.substr(from, at - from));
        text += std::to_string(*next++);
        from = at + 2;
    }
    text.append(rest.substr(from));
    return text;
}

}  // namespace melvore
