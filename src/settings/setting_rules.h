#pragma once

#include <cstdint>

namespace melvore {

struct LoadContext;

// A font's size-and-weight word put right for the font's size bounds (tenths of a point):
// a size outside moves to the middle of the bounds, with the weight rounded to whole hundreds
// (a remainder of exactly 50 going down) and 400 for a weight that is 0 or above 900.
std::uint32_t normalisedSizeWeight(std::uint32_t sizeWeight, int minSize, int maxSize);

// A yyyymmdd number that names a real day from 1970 to 2100.
bool isCheckDate(int yyyymmdd);

// The day `days` before the context's today, as yyyymmdd.
int daysBefore(const LoadContext& context, int days);

}  // namespace melvore
