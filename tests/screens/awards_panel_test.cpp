/*
 * Checks how saved results turn into the time, accuracy and score rows of the awards panel. Each
 * case gives one result to vlAwardRows and flattens the three returned rows into strings, so
 * value, grade and next requirement are compared together. The cases sit on both sides of each
 * silver and gold limit.
 */
#include "screens/awards_panel.hpp"

#include "play/level_data.hpp"
#include "profiles/level_save_data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Silver: 1:00, 30 marbles, 5000 points; gold: 0:40, 20 marbles, 9000 points.
TLevelData Requirements() {
    TLevelData level;
    level.reqTime = 60000;
    level.reqBalls = 30;
    level.reqScore = 5000;
    level.reqTime2 = 40000;
    level.reqBalls2 = 20;
    level.reqScore2 = 9000;
    return level;
}

// The grade's number indexes the names, so the enum must keep none, silver and gold as 0, 1 and 2.
// A gold row has no further requirement and ends in " |", as in "0:40 gold |".
std::string Shown(const TAwardRow& row) {
    const char* const grade[] = {"none", "silver", "gold"};
    return row.Value + " " + grade[int(row.Grade)] + " " + row.RequirementKey + "|" + row.Requirement;
}

struct AwardCase {
    int fastestTime;
    int fewestMarbles;
    int highscore;
    std::vector<std::string> rows; // time, accuracy, score
};

// Time is judged in whole seconds: 40999 ms shows as 0:40 and still wins gold against 40000, while
// 41000 ms drops to silver. Marbles win at or below the limit, scores at or above it. A result of
// 0 wins nothing, even where fewer is better.
TEST(AwardsPanel, EachRowShowsTheTrophyWonAndTheNextRequirement) {
    const std::vector<AwardCase> cases{
        {0, 0, 0, {"0:00 none Silver Req|1:00", "0 none Silver Req|30", "0 none Silver Req|5000"}},
        {40999, 20, 9000, {"0:40 gold |", "20 gold |", "9000 gold |"}},
        {41000,
         21,
         8999,
         {"0:41 silver Gold Req|0:40", "21 silver Gold Req|20", "8999 silver Gold Req|9000"}},
        {60999,
         30,
         5000,
         {"1:00 silver Gold Req|0:40", "30 silver Gold Req|20", "5000 silver Gold Req|9000"}},
        {61000,
         31,
         4999,
         {"1:01 none Silver Req|1:00", "31 none Silver Req|30", "4999 none Silver Req|5000"}},
    };
    for (const AwardCase& c : cases) {
        TLevelSaveData results;
        results.fastestTime = c.fastestTime;
        results.fewestMarbles = c.fewestMarbles;
        results.highscore = c.highscore;
        const auto rows = vlAwardRows(Requirements(), results);
        EXPECT_EQ((std::vector<std::string>{Shown(rows[0]), Shown(rows[1]), Shown(rows[2])}), c.rows)
            << c.fastestTime << " ms, " << c.fewestMarbles << " marbles, " << c.highscore << " points";
    }
}

// With requirements and results both left at their defaults, a plain comparison such as 0 >= 0
// would hand out trophies; the grades must stay None. The rows lie 25 pixels apart.
TEST(AwardsPanel, NoResultWinsARequirementOfZero) {
    const auto rows = vlAwardRows(TLevelData{}, TLevelSaveData{});
    for (const TAwardRow& row : rows) {
        EXPECT_EQ(row.Grade, TAwardGrade::None) << row.LabelKey;
    }
    EXPECT_EQ((std::vector<float>{rows[0].Y, rows[1].Y, rows[2].Y}),
              (std::vector<float>{420.0f, 445.0f, 470.0f}));
}

} // namespace
