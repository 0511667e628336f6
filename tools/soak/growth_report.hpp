#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace soak {

// Growth of the resident memory from the second level's end to the last level's that still counts as
// none: the allocator's own steps and a page or two the game settles into.
inline constexpr double kGrowthAllowanceMb = 1.0;

// "97.3 MB": megabytes to a tenth.
std::string Megabytes(double value);

// Prints the resident memory after the first and the last level (in MB, one figure a level, at least two),
// the growth from the first level's end and from the second's, and the target, met or missed, judged from
// the second.
void ReportGrowth(const std::vector<double>& resident, std::ostream& out);

} // namespace soak
