/*
 * Checks the file that records completed levels, from reading and normalising its lines to moving
 * a level's line when it is recorded, and the choice of the next level file. Callers pass the
 * profile path without ".ini", and creating the file object can itself create or rewrite the file.
 * The tests therefore compare the bytes on disk as well as the returned object.
 */
#include "screens/completed_levels.hpp"

#include "level_screens_fixture.hpp"
#include "screens/level_file_name.hpp"
#include "shell/ini_file.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using CompletedLevels = LevelScreensFixture;

// A file time far in the past: a rewrite would move it to now.
const std::filesystem::file_time_type kOld =
    std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);

struct CompletedCase {
    std::string file;
    std::string level;
    int completed;
};

// Keys match whole and without regard to case, so "a1" finds A1 but "001" does not find 0011. The
// value must be exactly "1": a trailing space or "true" leaves the level open, as does a missing
// key.
TEST_F(CompletedLevels, TheFirstLineOfTheLevelsKeyDecidesAndOnlyExactlyOneCompletes) {
    const std::vector<CompletedCase> cases{
        {"001=1\r\n001=0\r\n", "001", 1},
        {"001=0\r\n001=1\r\n", "001", 0},
        {"a1=1\r\n", "A1", 1},
        {"A1=1\r\n", "a1", 1},
        {"001=1 \r\n", "001", 0},
        {"001=true\r\n", "001", 0},
        {"0011=1\r\n", "001", 0},
        {"", "001", 0},
    };
    for (const CompletedCase& c : cases) {
        folder.Write("profiles/Annlv.ini", c.file);
        const auto file = vlCreateCompletedIniFileObject(folder.Path("profiles/Annlv"));
        EXPECT_EQ(vlIsLevelCompleted(*file, c.level), c.completed) << c.file << " " << c.level;
    }
}

TEST_F(CompletedLevels, AFileIsRewrittenOnlyWhenItsLinesChange) {
    const std::string path = CompletedFile();
    // These lines are already in normal form, with upper-case keys and CRLF ends. The second "="
    // belongs to the value and does not count as a change.
    folder.Write("profiles/Annlv.ini", "001=1\r\nA1=x=y\r\n");
    std::filesystem::last_write_time(path, kOld);
    vlCreateCompletedIniFileObject(folder.Path("profiles/Annlv"));
    EXPECT_EQ(std::filesystem::last_write_time(path), kOld);

    // Each line but the last needs a change: "abc" gains an upper-case key and "=", the blank line
    // becomes "=", and "a1=1" gets an upper-case key and a CRLF end.
    folder.Write("profiles/Annlv.ini", "abc\r\n\r\na1=1\n002=0\r\n");
    vlCreateCompletedIniFileObject(folder.Path("profiles/Annlv"));
    EXPECT_EQ(folder.Read("profiles/Annlv.ini"), "ABC=\r\n=\r\nA1=1\r\n002=0\r\n");
}

TEST_F(CompletedLevels, AMissingFileIsCreatedEmptyAndAFileThatCannotBeWrittenOrReadCostsNothing) {
    vlCreateCompletedIniFileObject(folder.Path("profiles/Annlv"));
    EXPECT_TRUE(std::filesystem::exists(CompletedFile()));
    EXPECT_EQ(folder.Read("profiles/Annlv.ini"), "");

    // The folder "gone" does not exist. The caller still gets an empty object, and the folder is
    // not made on the way.
    const auto unwritable = vlCreateCompletedIniFileObject(folder.Path("gone/Annlv"));
    EXPECT_EQ(unwritable->Count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("gone")));

    // A directory with the file's name makes the path exist but be unreadable as a file. It must
    // be left as it is.
    std::filesystem::create_directories(folder.Path("profiles/Boblv.ini"));
    const auto unreadable = vlCreateCompletedIniFileObject(folder.Path("profiles/Boblv"));
    EXPECT_EQ(unreadable->Count(), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("profiles/Boblv.ini")));
}

TEST_F(CompletedLevels, RecordingALevelMovesItsLineToTheEndUnlessItHoldsAnotherValue) {
    const std::string stem = folder.Path("profiles/Annlv");
    folder.Write("profiles/Annlv.ini", "001=1\r\n002=1\r\n003=0\r\n");
    // The level name is cut from the path, so "levels/001.ini" is recorded as 001. Its equal line
    // leaves the front and is added at the end, with no duplicate.
    vlAddLevelAsCompleted(stem, "levels/001.ini", "1");
    EXPECT_EQ(folder.Read("profiles/Annlv.ini"), "002=1\r\n003=0\r\n001=1\r\n");
    // 003 already holds "0", so the line is neither overwritten nor moved, and 003 stays
    // uncompleted.
    vlAddLevelAsCompleted(stem, "levels/003.ini", "1");
    EXPECT_EQ(folder.Read("profiles/Annlv.ini"), "002=1\r\n003=0\r\n001=1\r\n");
    vlAddLevelAsCompleted(stem, "levels/004.ini", "1");
    EXPECT_EQ(folder.Read("profiles/Annlv.ini"), "002=1\r\n003=0\r\n001=1\r\n004=1\r\n");
}

TEST_F(CompletedLevels, TheNextLevelFileIsTheNextNumberWhenItExists) {
    WriteLevels(10);
    const std::string prefix = Game->Folders.DataPrefix + "levels/";
    // 009 leads to 010, which exists and is within the limit of 20. The first level is the
    // fallback when the next file is missing (011), when the next number passes the limit (10 >
    // 9), or when the name holds no number.
    EXPECT_EQ(vlGetNextLevelFileName(prefix + "009.ini", prefix, "ini", 20, "001"), prefix + "010.ini");
    EXPECT_EQ(vlGetNextLevelFileName(prefix + "010.ini", prefix, "ini", 20, "001"), prefix + "001.ini");
    EXPECT_EQ(vlGetNextLevelFileName(prefix + "009.ini", prefix, "ini", 9, "001"), prefix + "001.ini");
    EXPECT_EQ(vlGetNextLevelFileName(prefix + "abc.ini", prefix, "ini", 20, "001"), prefix + "001.ini");
    // Only the last path part counts, so the dot in the folder "b.c" does not cut the name.
    EXPECT_EQ(vlLevelName("a/b.c/007.ini"), "007");
    // Leading zeros do not make the number octal: 012 is 12, not 10.
    EXPECT_EQ(vlLevelNumber("levels/012.ini"), 12);
}

} // namespace
