/*
 * Feeds lists of resident memory, one value per level, to the growth report and checks the figures
 * and the verdict in its text.
 */
#include "soak/growth_report.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Report(const std::vector<double>& resident) {
    std::ostringstream out;
    soak::ReportGrowth(resident, out);
    return out.str();
}

TEST(SoakGrowth, IsJudgedFromTheSecondLevelAgainstTheAllowanceWithBothGrowthsShown) {
    // The last value is compared with levels 1 and 2, but only level 2 decides. For 90.0, 95.0,
    // 95.9 the growth is 5.90 and 0.90, which is met; 91.2 after 90.0 is 1.20 and missed. With two
    // levels the second is also the last, so its growth is 0.
    const struct {
        std::vector<double> resident;
        const char* growths;
        const char* verdict;
    } cases[] = {
        {{90.0, 90.06, 90.06}, "growth +0.06 MB from level 1, +0.00 MB from level 2", "  met\n"},
        {{90.0, 95.0, 95.9}, "growth +5.90 MB from level 1, +0.90 MB from level 2", "  met\n"},
        {{90.0, 90.0, 91.2}, "growth +1.20 MB from level 1, +1.20 MB from level 2", "  MISSED\n"},
        {{90.0, 92.0, 91.0}, "growth +1.00 MB from level 1, -1.00 MB from level 2", "  met\n"},
        {{90.0, 90.0}, "growth +0.00 MB from level 1, +0.00 MB from level 2", "  met\n"},
    };
    for (const auto& c : cases) {
        const std::string report = Report(c.resident);
        EXPECT_NE(report.find(c.growths), std::string::npos) << report;
        EXPECT_NE(report.find("target: from level 2 at most +1.00 MB"), std::string::npos) << report;
        EXPECT_TRUE(report.ends_with(c.verdict)) << report;
    }
    // Position 0 means that the report opens with this line.
    EXPECT_EQ(
        Report({90.0, 90.5, 90.5, 90.6}).find("resident memory 90.0 MB after level 1, 90.6 MB after level 4"),
        0u);
}

} // namespace
