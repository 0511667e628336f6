/*
 * Checks a score table held in memory as rows and stored in a file named after the path given to
 * Create, with .dat added. Rows come in through Add or Insert, and Save, Zero and Load connect
 * them with the file.
 */
#include "unused/profiles/high_score_list.hpp"

#include "profiles/profile_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HighScores : public ProfileFixture {
protected:
    HighScores() { list.Create(folder.Path("scores"), 10); }

    std::vector<int> Scores() const {
        std::vector<int> scores;
        for (const THighScore& row : list.rows) {
            scores.push_back(row.score);
        }
        return scores;
    }

    THighScoreList list;
};

TEST_F(HighScores, InsertPutsARowAboveTheFirstThatIsNotHigher) {
    list.Add("a", 5000, 1);
    list.Add("b", 3000, 1);
    list.Insert("new", 4000, 2);
    EXPECT_EQ(Scores(), (std::vector<int>{5000, 4000, 3000}));
    // An equal score goes above the older row, so of the two 5000s the newer one stands first.
    list.Insert("tie", 5000, 3);
    EXPECT_EQ(list.rows[0].name, "tie");
    list.Insert("last", 1000, 4);
    EXPECT_EQ(Scores(), (std::vector<int>{5000, 5000, 4000, 3000, 1000}));
}

TEST_F(HighScores, TheTableIsKeptInItsFileRowByRow) {
    EXPECT_EQ(list.Zero(3), 0);
    EXPECT_EQ(folder.Read("scores.dat").size(), 42u);

    list.rows = {{"Zo\xC3\xAB", 900, 3}, {"Al", 100, 1}};
    list.Save();
    const std::string file = folder.Read("scores.dat");
    // A row takes 9 bytes plus its name, and the name takes one byte per character: the first name
    // is four bytes in UTF-8 but only three here.
    EXPECT_EQ(file.size(), 2u * 9u + 3u + 2u);
    EXPECT_EQ(file.find("Al"), std::string::npos); // names are not stored as plain text
    THighScoreList read;
    read.Create(folder.Path("scores"), 10);
    read.Load();
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].name, "Zo\xC3\xAB");
    EXPECT_EQ(read.rows[0].score, 900);
    EXPECT_EQ(read.rows[1].level, 1);
}

TEST_F(HighScores, AMissingFileGivesTheDefaultTableWritten) {
    // Create alone left the table empty; it is Load that fills in the defaults.
    list.Load();
    EXPECT_EQ(Scores(), (std::vector<int>{10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000}));
    EXPECT_EQ(list.rows.back().level, 1);
    EXPECT_TRUE(Exists("scores.dat"));
}

} // namespace
