/*
 * Compares the number of levels the game counts in a "levels" folder with what a listed set of
 * files and folders should give. The fixture points the game's data path at a temporary folder, so
 * the count depends only on what a test puts there.
 */
#include "play/level_count.hpp"

#include "support/host_fixture.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A game whose resource folder is a temporary folder.
class LevelCount : public HostFixture {
protected:
    LevelCount() { gameHost->DataPrefix = folder.Root() + "/"; }

    TempFolder folder;
};

} // namespace

TEST_F(LevelCount, CountsEveryEntryWhoseExtensionIsExactlyIni) {
    const struct {
        const char* what;
        std::vector<std::string> entries; // a trailing "/" makes a folder
        int count;
    } cases[] = {
        {"levels and a text", {"001.ini", "002.ini", "readme.txt"}, 2},
        {"capitals and a bare name", {"001.ini", "003.INI", "ini"}, 1},
        {"a folder named like a level", {"001.ini", "old.ini/"}, 2},
        {"only the last extension", {"001.ini.bak", "002.ini"}, 1},
        {"an empty folder", {}, 0},
    };
    for (const auto& c : cases) {
        // Entries of the case before must go: the first case's 002.ini would raise the second
        // count from 1 to 2.
        std::filesystem::remove_all(folder.Path("levels"));
        std::filesystem::create_directories(folder.Path("levels"));
        for (const std::string& entry : c.entries) {
            // Folders count by their name as files do, so 001.ini and old.ini/ make 2.
            if (entry.ends_with('/')) {
                std::filesystem::create_directories(folder.Path("levels/" + entry));
            } else {
                folder.Write("levels/" + entry, "");
            }
        }
        EXPECT_EQ(CountNumberOfLevels(), c.count) << c.what;
    }
}

TEST_F(LevelCount, AMissingLevelsFolderCountsNoLevels) {
    EXPECT_EQ(CountNumberOfLevels(), 0);
}
