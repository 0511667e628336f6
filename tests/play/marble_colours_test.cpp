/*
 * Compares the compiled marble colour table with two lists that are kept apart from it: the text
 * file the data build reads and the picture names loaded at start-up. A colour added or moved in
 * one place but not in the others fails here.
 */
#include "play/marble_colours.hpp"

#include "resources/startup_loading.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TListedColour {
    std::string picture;
    std::string colourBlindPicture;
};

// The colours as the data build reads them: words per line, "#" starts a comment, "-" means none.
std::vector<TListedColour> ListedColours() {
    // If the file can't be opened the list stays empty, and the size check in the test reports it.
    std::ifstream file(std::string(GLASSFALL_SOURCE_DIR) + "/assets/board/marble_colours.txt");
    std::vector<TListedColour> colours;
    for (std::string line; std::getline(file, line);) {
        // Without a "#", find returns npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        TListedColour colour;
        // Lines with fewer than two words, such as blank or comment lines, are skipped.
        if (words >> colour.picture >> colour.colourBlindPicture) {
            colours.push_back(colour);
        }
    }
    return colours;
}

std::string Picture(const std::string& listed) {
    return listed == "-" ? std::string() : listed + ".png";
}

} // namespace

TEST(MarbleColours, TheGameAndTheDataBuildListTheSamePictures) {
    const std::vector<TListedColour> listed = ListedColours();
    // Must hold before the loop, which indexes the table by the length of the file's list.
    ASSERT_EQ(listed.size(), kMarbleColours.size());
    for (std::size_t colour = 0; colour < listed.size(); ++colour) {
        EXPECT_EQ(kMarbleColours[colour].pictureName, Picture(listed[colour].picture)) << colour;
        EXPECT_EQ(kMarbleColours[colour].colourBlindName, Picture(listed[colour].colourBlindPicture))
            << colour;
        // A colour without a colour-blind picture must point back to its ordinary one, so the two
        // indices differ exactly when a second name is given.
        const bool twin = !kMarbleColours[colour].colourBlindName.empty();
        EXPECT_EQ(twin, kMarbleColours[colour].colourBlindPicture != kMarbleColours[colour].picture)
            << colour;
    }
}

// The start-up loads the board's pictures before the play field exists, from a list of its own.
TEST(MarbleColours, TheStartUpLoadsEveryMarblePictureInTheBoardsOrder) {
    std::vector<std::string> marbles;
    for (const TMarbleColour& colour : kMarbleColours) {
        marbles.emplace_back(colour.pictureName);
    }
    for (const TMarbleColour& colour : kMarbleColours) {
        if (!colour.colourBlindName.empty()) {
            marbles.emplace_back(colour.colourBlindName);
        }
    }
    const std::vector<std::string>& startup = vlStartupDatabaseImages();
    // The names must stand in one unbroken run, ordinary pictures first and colour-blind ones
    // after: for colours A and B where only A has a second picture, that is A, B, A2. Other
    // pictures may come before or after the run.
    EXPECT_NE(std::search(startup.begin(), startup.end(), marbles.begin(), marbles.end()), startup.end());
}
