/*
 * Checks the calls that create, name, switch and delete players and that store a level's results,
 * using real files in a temporary folder. The fixture starts each test with no current player and
 * three levels, so CreateProfile or vlSwitchPlayer comes before the first stored result. Those
 * calls set currentProfile, whose name decides which file later saves write. Outcomes are read
 * from return values, records in memory and exact file bytes.
 */
#include "profiles/players.hpp"

#include "profiles/level_results.hpp"
#include "profiles/name_font.hpp"
#include "profiles/player_files.hpp"
#include "profiles/profile_fixture.hpp"
#include "profiles/save_profile.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Players : public ProfileFixture {
protected:
    // The file of a player without results: a 14-byte head, one 24-byte record for each of the
    // fixture's three levels and a last int, 90 bytes together.
    std::string ZeroFile() const {
        return ProfileBytes({{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}});
    }
};

TEST_F(Players, CreatingAPlayerWritesItsFileAndNamesItInTheSettings) {
    EXPECT_EQ(CreateProfile("Blue"), 0);
    EXPECT_EQ(currentProfile->Name, "Blue");
    EXPECT_EQ(folder.Read(ProfileFile("Blue.dat")), ZeroFile());
    EXPECT_EQ(gameHost->LastSettingsSave(), std::make_pair(std::string("Blue"), 1));
    EXPECT_EQ(gameHost->ProfileName, "Blue");
}

TEST_F(Players, ATypedNameIsCheckedAgainstTheRuleAndTheExistingFilesInAnyCase) {
    // The name check must not depend on the contents: a file that is no profile, or is empty,
    // still takes its name.
    folder.Write(ProfileFile("Blue.dat"), "not even a profile");
    folder.Write(ProfileFile("\xC3\x89lan.dat"), "");
    struct Case {
        std::string name;
        int result;
        std::string message;
    };
    // An exact match and a match in another case give different messages. C3 89 in the file name
    // and C3 A9 here are the capital and small form of one accented letter, so folding ASCII
    // letters alone would miss that case. Bluer is free because whole names are compared, not
    // beginnings.
    const Case cases[] = {
        {"Blue", -1, Text("Name Error")},
        {"Green", 1, ""},
        {"blue", -1, Text("Name Case Error")},
        {"BLUE", -1, Text("Name Case Error")},
        {"\xC3\xA9LAN", -1, Text("Name Case Error")},
        {"Bluer", 1, ""},
        {".Green", -1, Text("Name Not Allowed")},
        {"Gr\xC2\x85n", -1, Text("Name Not Allowed")},
        {"   ", 1, ""}, // the prompt refuses a blank name itself, without a message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts filled so that an accepted name also proves that the old message is cleared.
        std::string message = "old";
        EXPECT_EQ(CheckPlayerName(c.name, message), c.result);
        EXPECT_EQ(message, c.message);
    }
    EXPECT_NE(Text("Name Not Allowed"), "");
    EXPECT_NE(Text("Name Case Error"), "");
}

TEST_F(Players, ANameTheFontsCannotDrawIsRefused) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    struct Case {
        std::string name;
        int result;
    };
    // The literal with the no-break space is split because the B would otherwise be read as a
    // further digit of the hex escape before it.
    const Case cases[] = {
        {"Ren\xC3\xA9", 1},
        {"\xE2\x82\xAC 5", 1},
        {"Zo\xC3\xAB", -1},
        {"A\xC2\xA0"
         "B",
         -1},
        {"Ann" + emoji, -1},
        {emoji + emoji + emoji + emoji + emoji + emoji + emoji + emoji + emoji + emoji, -1},
    };
    {
        // The inner block ends the font's life before the last check, which expects the emoji name
        // to pass once no font exists.
        const profiles::test::NameFont font;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::string message;
            EXPECT_EQ(CheckPlayerName(c.name, message), c.result);
            EXPECT_EQ(message, c.result == 1 ? "" : Text("Name Not Allowed"));
        }
    }
    std::string message;
    EXPECT_EQ(CheckPlayerName("Ann" + emoji, message), 1)
        << "before the fonts are made, nothing to hold it to";
}

TEST_F(Players, SwitchingToAPlayerWithoutAFileStartsThatPlayerEmpty) {
    CreateProfile("Ann");
    // Reaches Ann.dat at once; the copy read next shows that switching to Bob leaves that file
    // alone.
    vlSaveLevelResults(2, {1200, 45000, 20, 1});
    const std::string annFile = folder.Read(ProfileFile("Ann.dat"));

    EXPECT_EQ(vlSwitchPlayer("Bob"), 0);
    EXPECT_EQ(currentProfile->Name, "Bob");
    EXPECT_EQ(folder.Read(ProfileFile("Bob.dat")), ZeroFile());
    EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")), annFile);
    EXPECT_EQ(gameHost->LastSettingsSave().first, "Bob");

    // The result is 1 when the player's file was there to load, and 0, as for Bob, when a new one
    // had to be started.
    EXPECT_EQ(vlSwitchPlayer("Ann"), 1);
    EXPECT_EQ(currentProfile->savedata->FindLevelSaveData(2)->highscore, 1200);
}

TEST_F(Players, ADeletedPlayerIsNeverWrittenAgain) {
    folder.Write("Glassfall.ini", "PROFILE NAME=Ann\r\n");
    CreateProfile("Bob");
    CreateProfile("Ann");
    folder.Write(ProfileFile("Annlv.ini"), "LEVEL001=1\r\n");
    currentProfile->savedata->hasUnsavedGameplay = 1;

    // Ann stays the current player after the deletion, so the win and the saves below have a
    // player and a raised flag, yet must not bring the file back.
    vlDeleteProfileFile("Ann");
    vlDeleteCompletedLevelsFile("Ann");
    EXPECT_EQ(Listing(), std::vector<std::string>{"Bob.dat"});
    vlSaveLevelResults(1, {100, 1000, 5, 0});
    vlSaveUnsavedPlay();
    // Raised again because the calls before may have cleared it, and with a cleared flag the next
    // call would have nothing to save anyway.
    currentProfile->savedata->hasUnsavedGameplay = 1;
    vlSaveUnsavedPlay();
    EXPECT_EQ(Listing(), std::vector<std::string>{"Bob.dat"});

    vlSwitchPlayer("Bob");
    vlSaveLevelResults(1, {100, 1000, 5, 0});
    EXPECT_EQ(folder.Read(ProfileFile("Bob.dat")),
              ProfileBytes({{1, 100, 1000, 5, 1, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}));
    EXPECT_NO_THROW(vlDeleteProfileFile("Nobody"));
    EXPECT_NO_THROW(vlDeleteCompletedLevelsFile("../Glassfall"));
    EXPECT_TRUE(Exists("Glassfall.ini"));
}

TEST_F(Players, AWinKeepsTheBestOfEachResultAndSavesTheFile) {
    CreateProfile("Ann");
    struct Case {
        std::string name;
        TLevelResult result;
        std::vector<std::int32_t> record; // levelno, highscore, fastestTime, fewestMarbles, completed, all
    };
    // Score, time and marbles are kept separately. In the third case 900 loses to 1500, while
    // 50000 beats 60000 and 25 beats 30. The first win replaces zeros, so a stored time of 0 must
    // count as no time yet, not as the fastest. The last value follows the latest win and can go
    // back from 1 to 0.
    const Case cases[] = {
        {"first win", {1000, 60000, 30, 0}, {2, 1000, 60000, 30, 1, 0}},
        {"better score only", {1500, 70000, 40, 1}, {2, 1500, 60000, 30, 1, 1}},
        {"faster, fewer, lower", {900, 50000, 25, 0}, {2, 1500, 50000, 25, 1, 0}},
        {"equal results", {1500, 50000, 25, 1}, {2, 1500, 50000, 25, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currentProfile->savedata->hasUnsavedGameplay = 1;
        EXPECT_EQ(vlSaveLevelResults(2, c.result), 1);
        EXPECT_EQ(Records(*currentProfile->savedata)[1], c.record);
        EXPECT_EQ(currentProfile->savedata->hasUnsavedGameplay, 0);
        const std::string file = folder.Read(ProfileFile("Ann.dat"));
        // Level 2 is the second record: it starts after the 14-byte head and one 24-byte record,
        // at byte 38.
        EXPECT_EQ(file.substr(14 + 24, 24), ProfileBytes({c.record}).substr(14, 24));
    }
}

TEST_F(Players, AWinOfALevelWithoutARecordStoresAndSavesNothing) {
    CreateProfile("Ann");
    // With the file gone, a save by mistake would show up as a new file.
    std::filesystem::remove(folder.Path(ProfileFile("Ann.dat")));
    // Valid levels are 1 to 3, so these lie just outside at both ends and below zero. The flag is
    // cleared even though nothing is stored.
    for (const int level : {0, 4, -1}) {
        currentProfile->savedata->hasUnsavedGameplay = 1;
        EXPECT_EQ(vlSaveLevelResults(level, {1000, 60000, 30, 1}), 0);
        EXPECT_EQ(currentProfile->savedata->hasUnsavedGameplay, 0);
    }
    // Level 1 is in range, but without its record the result is refused as well.
    currentProfile->savedata->levelSaveData.clear();
    EXPECT_EQ(vlSaveLevelResults(1, {1000, 60000, 30, 1}), 0);
    EXPECT_FALSE(Exists(ProfileFile("Ann.dat")));
}

} // namespace
