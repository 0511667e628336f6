/*
 * Checks the functions that turn player names into file paths, list the players in the profiles
 * folder and write their files. One rule on names runs through them: the same table is put to the
 * rule itself, the path builder and the settings name, and a refused name gives false, no path and
 * an empty name in turn. The listing applies the rule to files already in the folder.
 */
#include "profiles/player_files.hpp"

#include "profiles/profile_fixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class PlayerFiles : public ProfileFixture {};

TEST_F(PlayerFiles, OneNameRuleDecidesWhatMayNameAPlayersFile) {
    struct Case {
        std::string name;
        bool allowed;
    };
    // Length counts characters, not bytes: ten accented capitals take 20 bytes and pass, and one x
    // more fails. The name with a NUL inside needs its length of 3 given, or it would end at A, an
    // allowed name.
    std::vector<Case> cases = {
        {"Ann", true},
        {" Ann ", true}, // spaces are kept, not trimmed
        {"Anna Maria", true},
        {"Anna Marie1", false}, // 11 characters
        {"A.nn", true},
        {"\xC3\x89milie", true}, // an accented letter
        {std::string(10, 'x'), true},
        {"\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89",
         true}, // 10, 20 bytes
        {"\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89x", false},
        {"", false},
        {"   ", false},
        {".Ann", false},
        {".", false},
        {"..", false},
        {"../evil", false},
        {"A\tB", false},
        {"A\x1F", false},
        {std::string("A\0B", 3), false},
        {"A\x7F", false},
        {"A\xC2\x85", false}, // U+0085, a control code
        {"A\xC2\x9F", false},
        {"A\xC2\xA0", true}, // U+00A0, the first code after them
        {"A\xFF", false},    // not UTF-8
        {"\xC3", false},
    };
    for (const char refused : PLAYER_NAME_REFUSED) {
        cases.push_back({std::string("An") + refused + "n", false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        EXPECT_EQ(vlIsPlayerName(c.name), c.allowed);
        const std::optional<std::string> path = vlPlayerFilePath(c.name, ".dat");
        EXPECT_EQ(path, c.allowed ? std::optional(gameHost->ProfilePath + c.name + ".dat") : std::nullopt);
        gameHost->ProfileName = c.name;
        EXPECT_EQ(vlSettingsPlayerName(), c.allowed ? c.name : "");
    }
    // The loop that adds these cases reads the list itself, so a character lost from the list
    // would go untested; the count catches that.
    EXPECT_EQ(PLAYER_NAME_REFUSED.size(), 15u);
}

TEST_F(PlayerFiles, OnlyProfileFilesOfPlayersNamesAreListedInTheFoldersOrder) {
    for (const char* name : {"Zo\xC3\xAB.dat", "Bob.DAT", "Cy.dat.bak", ".dat", "Annlv.ini", ".hidden.dat",
                             "Ann.dat.damaged", "Elevenchars.dat", "Ann.dat", "A:b.dat", "x.y.dat"}) {
        folder.Write(ProfileFile(name), "");
    }
    // Byte order puts capitals before small letters, so x.y comes last.
    EXPECT_EQ(vlListPlayerNames(), (std::vector<std::string>{"Ann", "Zo\xC3\xAB", "x.y"}));
    EXPECT_TRUE(vlPlayerFileExists("Ann"));
    EXPECT_FALSE(vlPlayerFileExists("Bob"));
    EXPECT_FALSE(vlPlayerFileExists(".hidden"));

    gameHost->ProfilePath = folder.Path("missing/");
    // A missing folder gives no list at all, which differs from an empty list.
    EXPECT_EQ(vlListPlayerNames(), std::nullopt);
}

TEST_F(PlayerFiles, AWriteMakesTheProfilesFolderAgainWhenItHasGone) {
    std::filesystem::remove_all(gameHost->ProfilePath);
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    EXPECT_TRUE(vlWritePlayerFile(gameHost->ProfilePath + "Ann.dat", bytes));
    EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")), "\x01\x02\x03");
    EXPECT_EQ(Listing(), std::vector<std::string>{"Ann.dat"});
}

} // namespace
