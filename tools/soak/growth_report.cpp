#include "soak/growth_report.hpp"

#include <cstdio>
#include <string>

namespace soak {

namespace {

// To a hundredth: the allocator's own steps are tens of kilobytes.
std::string Growth(const double megabytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f MB", megabytes);
    return text;
}

} // namespace

std::string Megabytes(const double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", value);
    return text;
}

// The first level fills the caches the rest share and leaves the allocator a little to settle at the
// second, so the target is judged from the second level's end; the growth from the first level's end is
// shown beside it, to tell a step of the first levels from a climb over all of them.
void ReportGrowth(const std::vector<double>& resident, std::ostream& out) {
    const double growth = resident.back() - resident[1];
    out << "resident memory " << Megabytes(resident.front()) << " after level 1, "
        << Megabytes(resident.back()) << " after level " << resident.size() << ": growth "
        << Growth(resident.back() - resident.front()) << " from level 1, " << Growth(growth)
        << " from level 2   target: from level 2 at most " << Growth(kGrowthAllowanceMb)
        << (growth > kGrowthAllowanceMb ? "  MISSED" : "  met") << std::endl;
}

} // namespace soak
