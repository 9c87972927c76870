#include "music/chord_symbol.h"

#include <algorithm>
#include <array>

#include "music/spelled_notes.h"

namespace melvore {

namespace {

// The spellings of a quality, apart by "|", and its notes above a root at note index 0.
// Spellings with parentheses are left out: they are read without them.
struct Quality {
    std::string_view spellings;
    NoteMask notes;
};

// clang-format off
constexpr std::array kQualities = {
    Quality{"|maj|M", notesAbove({0, 4, 7})},
    Quality{"m|min|-", notesAbove({0, 3, 7})},
    Quality{"sus|sus4", notesAbove({0, 5, 7})},
    Quality{"sus2", notesAbove({0, 2, 7})},
    Quality{"aug|+|+5", notesAbove({0, 4, 8})},
    Quality{"5", notesAbove({0, 7})},
    Quality{"dim", notesAbove({0, 3, 6})},
    Quality{"-5", notesAbove({0, 4, 6})},
    Quality{"6", notesAbove({0, 4, 7, 9})},
    Quality{"6+5|6#5", notesAbove({0, 4, 8, 9})},
    Quality{"6/9|69|9/6", notesAbove({0, 2, 4, 7, 9})},
    Quality{"m6", notesAbove({0, 3, 7, 9})},
    Quality{"m6/9|m69|m9/6", notesAbove({0, 2, 3, 7, 9})},
    Quality{"6-5|6b5", notesAbove({0, 4, 6, 9})},
    Quality{"add9|add2", notesAbove({0, 2, 4, 7})},
    Quality{"madd9", notesAbove({0, 2, 3, 7})},
    Quality{"7", notesAbove({0, 4, 7, 10})},
    Quality{"m7|min7|-7", notesAbove({0, 3, 7, 10})},
    Quality{"m#7|mM7|mmaj7", notesAbove({0, 3, 7, 11})},
    Quality{"m7b5|m7-5|ø|ø7", notesAbove({0, 3, 6, 10})},
    Quality{"7sus|7sus4", notesAbove({0, 5, 7, 10})},
    Quality{"dim7|o7|°7", notesAbove({0, 3, 6, 9})},
    Quality{"7#5|7+5|aug7|+7", notesAbove({0, 4, 8, 10})},
    Quality{"7b5|7-5", notesAbove({0, 4, 6, 10})},
    Quality{"maj7|M7|ma7|Δ|Δ7", notesAbove({0, 4, 7, 11})},
    Quality{"7b9|7-9", notesAbove({0, 1, 4, 7, 10})},
    Quality{"7#9|7+9", notesAbove({0, 3, 4, 7, 10})},
    Quality{"7b9#5|7#5b9|7-9/+5|7-9+5", notesAbove({0, 1, 4, 8, 10})},
    Quality{"9", notesAbove({0, 2, 4, 7, 10})},
    Quality{"m9b5|m9-5", notesAbove({0, 2, 3, 6, 10})},
    Quality{"m9", notesAbove({0, 2, 3, 7, 10})},
    Quality{"9#5|9+5|aug9", notesAbove({0, 2, 4, 8, 10})},
    Quality{"9b5|9-5", notesAbove({0, 2, 4, 6, 10})},
    Quality{"maj9|M9|Δ9", notesAbove({0, 2, 4, 7, 11})},
    Quality{"9#11", notesAbove({0, 2, 4, 6, 7, 10})},
    Quality{"mmaj9|mM9|m9#7", notesAbove({0, 2, 3, 7, 11})},
    Quality{"11", notesAbove({0, 2, 5, 7, 10})},
    Quality{"m11", notesAbove({0, 3, 5, 7, 10})},
    Quality{"13", notesAbove({0, 2, 4, 7, 9, 10})},
    Quality{"13b9|13-9", notesAbove({0, 1, 4, 7, 9, 10})},
    Quality{"13b9b5|13-9/-5|13b5b9", notesAbove({0, 1, 4, 6, 9, 10})},
};
// clang-format on

// Calls `take` with each spelling of a quality until it says it is done.
template <typename Take>
constexpr bool anySpelling(const Quality& quality, Take take) {
    std::string_view rest = quality.spellings;
    for (;;) {
        const std::size_t bar = rest.find('|');
        if (take(rest.substr(0, bar))) {
            return true;
        }
        if (bar == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(bar + 1);
    }
}

// A quality as written with its parentheses taken out: "7(b9)" is "7b9". Parentheses must
// pair up and not nest; otherwise nothing.
std::optional<std::string> withoutParentheses(std::string_view text) {
    std::string plain;
    bool open = false;
    for (const char c : text) {
        if (c == '(' || c == ')') {
            if (open == (c == '(')) {
                return std::nullopt;
            }
            open = !open;
        } else {
            plain += c;
        }
    }
    if (open) {
        return std::nullopt;
    }
    return plain;
}

// The notes of a quality above a root at note index 0, if the quality is known.
std::optional<NoteMask> qualityNotes(std::string_view written) {
    const std::optional<std::string> plain = withoutParentheses(written);
    if (!plain) {
        return std::nullopt;
    }
    for (const Quality& quality : kQualities) {
        if (anySpelling(quality, [&](std::string_view spelling) { return spelling == *plain; })) {
            return quality.notes;
        }
    }
    return std::nullopt;
}

std::optional<ChordSymbol> symbolOf(const SpelledNote& root, std::string_view quality,
                                    const SpelledNote* bass) {
    const std::optional<NoteMask> intervals = qualityNotes(quality);
    if (!intervals) {
        return std::nullopt;
    }
    ChordSymbol symbol;
    symbol.root = root.noteBit;
    symbol.notes = transpose(*intervals, noteIndexOf(root.noteBit));
    symbol.flatFlags = root.flatFlag;
    if (bass != nullptr) {
        symbol.bass = bass->noteBit;
        symbol.notes |= bass->noteBit;
        // "A#/Bb" is spelled as its root.
        if (bass->noteBit != root.noteBit) {
            symbol.flatFlags |= bass->flatFlag;
        }
    }
    return symbol;
}

// Every known symbol is short, so the distance is counted in a row that fits on the stack.
constexpr std::size_t kLongestSymbol = 15;

constexpr bool everySymbolFits() {
    return std::ranges::all_of(kQualities, [](const Quality& quality) {
        return !anySpelling(quality, [](std::string_view spelling) {
            return spelling.size() + 2 > kLongestSymbol;  // a root takes two letters at most
        });
    });
}
static_assert(everySymbolFits());

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::array<std::size_t, kLongestSymbol + 1> row{};
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<ChordSymbol> parseChordSymbol(std::string_view text) {
    std::size_t rootLength = 0;
    const SpelledNote* root = leadingSpelledNote(text, rootLength);
    if (root == nullptr) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(rootLength);
    // Some qualities hold a slash of their own ("6/9"): the whole rest is tried first.
    if (std::optional<ChordSymbol> symbol = symbolOf(*root, rest, nullptr)) {
        return symbol;
    }
    const std::size_t slash = rest.rfind('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const SpelledNote* bass = findSpelledNote(rest.substr(slash + 1));
    if (bass == nullptr) {
        return std::nullopt;
    }
    return symbolOf(*root, rest.substr(0, slash), bass);
}

std::vector<std::string> nearestChordSymbols(std::string_view text) {
    constexpr std::size_t kCount = 3;
    struct Candidate {
        std::size_t distance;
        std::string symbol;
    };
    std::vector<Candidate> nearest;
    // Beyond twice the longest symbol a text is far from all of them; comparing only its start
    // keeps a pasted page of text from taking seconds.
    text = text.substr(0, 2 * kLongestSymbol);
    for (const SpelledNote& root : kSpelledNotes) {
        for (const Quality& quality : kQualities) {
            anySpelling(quality, [&](std::string_view spelling) {
                std::array<char, kLongestSymbol> buffer{};
                const std::string_view name = std::string_view(root.english);
                const std::size_t length = name.size() + spelling.size();
                std::copy(name.begin(), name.end(), buffer.begin());
                std::copy(spelling.begin(), spelling.end(), buffer.begin() + name.size());
                const std::string_view symbol(buffer.data(), length);
                const std::size_t distance = editDistance(text, symbol);
                // Among equally near ones the table's order, which puts common spellings first.
                const auto place = std::find_if(nearest.begin(), nearest.end(), [&](const auto& c) {
                    return distance < c.distance;
                });
                if (nearest.size() < kCount || place != nearest.end()) {
                    nearest.insert(place, {distance, std::string(symbol)});
                    if (nearest.size() > kCount) {
                        nearest.pop_back();
                    }
                }
                return false;
            });
        }
    }
    std::vector<std::string> symbols;
    for (Candidate& candidate : nearest) {
        symbols.push_back(std::move(candidate.symbol));
    }
    return symbols;
}

}  // namespace melvore
