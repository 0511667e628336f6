#include "common/ini_lines.hpp"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(IniLines, KeyIsBeforeTheFirstEqualsAndValueAfterIt) {
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {{"KEY=value", "KEY", "value"},
                 {"a=b=c", "a", "b=c"},
                 {"noequals", "noequals", ""},
                 {" key = v ", " key ", " v "},
                 {"=v", "", "v"},
                 {"", "", ""},
                 {"Name=", "Name", ""},
                 {"Z=Zo\xc3\xab", "Z", "Zo\xc3\xab"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccIniFirstString(c.line), c.key) << c.line;
        EXPECT_EQ(ccIniLastString(c.line), c.value) << c.line;
    }
}

TEST(IniLines, WritersUpperCaseTheKey) {
    EXPECT_EQ(ccIniLine("profile name", "Bob"), "PROFILE NAME=Bob");
    EXPECT_EQ(ccIniLine("Sub-Region", "a=b"), "SUB-REGION=a=b");
}

TEST(IniLines, ReadFindsTheFirstLineWhoseUpperCasedKeyMatches) {
    const Lines lines{"Full Screen=0",      "PROFILE NAME =spaced", "Profile Name=Anna",
                      "profile name=Later", "Formula=a=b",          "JustKey",
                      "JustKey=value",      "Name=Zo\xc3\xab"};
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{"profile name", "Anna"},    {"FORMULA", "a=b"},   {"justkey", ""},        {"missing", ""},
                 {"PROFILE NAME ", "spaced"}, {"full screen", "0"}, {"name", "Zo\xc3\xab"}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccReadIniLineFromArray(lines, c.key), c.value) << '"' << c.key << '"';
    }
}

TEST(IniLines, WriteReplacesEveryMatchingLineAndKeepsTheRest) {
    const Lines lines{"Sound=1", "profile name=Old", "Music = 1", "Profile Name=Older", "PROFILE NAME =x"};
    EXPECT_EQ(ccWriteIniLineInArray(lines, "Profile Name", "Anna"),
              (Lines{"Sound=1", "PROFILE NAME=Anna", "Music = 1", "PROFILE NAME=Anna", "PROFILE NAME =x"}));
    EXPECT_EQ(ccWriteIniLineInArray(lines, "absent", "v"), lines);
}

// Files held in memory; a path listed in `unwritable` refuses to be written.
class IniFiles : public ::testing::Test {
protected:
    IniFileAccess Access() {
        return {[this](const std::string& path) -> std::optional<Lines> {
                    const auto found = files.find(path);
                    return found == files.end() ? std::nullopt : std::optional<Lines>(found->second);
                },
                [this](const std::string& path, const Lines& lines) {
                    if (path == unwritable) {
                        return false;
                    }
                    files[path] = lines;
                    return true;
                }};
    }

    std::map<std::string, Lines> files{{"default.ini", {"Sound=1", "Profile Name=", "Music=1"}},
                                       {"settings.ini", {"SOUND=0", "PROFILE NAME=Anna"}}};
    std::string unwritable = "locked.ini";
};

TEST_F(IniFiles, ReadGivesTheValueOrEmptyForAMissingFileOrKey) {
    EXPECT_EQ(ccReadIniLine("settings.ini", "profile name", Access()), "Anna");
    EXPECT_EQ(ccReadIniLine("settings.ini", "music", Access()), "");
    EXPECT_EQ(ccReadIniLine("nowhere.ini", "profile name", Access()), "");
}

TEST_F(IniFiles, WriteCopiesTheSourceWithTheKeyReplaced) {
    EXPECT_EQ(ccWriteIniLine("default.ini", "settings.ini", "profile name", "Anna", Access()), 1);
    EXPECT_EQ(files["settings.ini"], (Lines{"Sound=1", "PROFILE NAME=Anna", "Music=1"}));
    EXPECT_EQ(files["default.ini"], (Lines{"Sound=1", "Profile Name=", "Music=1"}));
}

TEST_F(IniFiles, WriteOverItsOwnSourceWorks) {
    EXPECT_EQ(ccWriteIniLine("settings.ini", "settings.ini", "sound", "1", Access()), 1);
    EXPECT_EQ(files["settings.ini"], (Lines{"SOUND=1", "PROFILE NAME=Anna"}));
}

TEST_F(IniFiles, WriteFromAMissingSourceCreatesNothing) {
    EXPECT_EQ(ccWriteIniLine("nowhere.ini", "new.ini", "sound", "1", Access()), 0);
    EXPECT_EQ(files.count("new.ini"), 0u);
}

TEST_F(IniFiles, WriteThatCannotCreateTheDestinationFails) {
    EXPECT_EQ(ccWriteIniLine("default.ini", "locked.ini", "sound", "0", Access()), 0);
}

// A stream over lines in memory: reads them in turn ("" past the end) and collects written lines.
struct MemoryStream {
    explicit MemoryStream(Lines lines = {}) : lines(std::move(lines)) {}

    IniStream Stream() {
        return {[this] { return position < lines.size() ? lines[position++] : std::string(); },
                [this] { return position >= lines.size(); },
                [this](const std::string& line) { written.push_back(line); }};
    }

    Lines lines;
    std::size_t position = 0;
    Lines written;
};

TEST(IniLines, WriteIniNumberAndStringWriteUpperCasedLines) {
    MemoryStream memory;
    EXPECT_EQ(ccWriteIniNumber(memory.Stream(), "Sound Volume", -5), 0);
    EXPECT_EQ(ccWriteIniString(memory.Stream(), "Profile Name", "Anna"), 0);
    EXPECT_EQ(memory.written, (Lines{"SOUND VOLUME=-5", "PROFILE NAME=Anna"}));
}

TEST(Sections, HeaderMatchesInAnyCaseButExactly) {
    const struct {
        const char* line;
        bool header;
    } cases[] = {{"[TEXT]", true},   {"[text]", true}, {"[Text]", true},   {"[TEXT] ", false},
                 {" [TEXT]", false}, {"TEXT", false},  {"[TEXTS]", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccIsSectionHeader("TEXT", c.line), c.header) << '"' << c.line << '"';
    }
}

TEST(Sections, MissingHeaderIsFatal) {
    EXPECT_EQ(ccTestSectionHeader("TEXT", "[text]"), 0);
    try {
        ccTestSectionHeader("TEXT", "TEXT");
        FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[TEXT] header hot found");
    }
    std::string reported;
    int endFlag = 0;
    ccTestSectionHeader("TEXT", "[TEXT] ", [&](const std::string& message, const int end) {
        reported = message;
        endFlag = end;
    });
    EXPECT_EQ(reported, "[TEXT] header hot found");
    EXPECT_EQ(endFlag, 1);
}

TEST(Sections, ArrayFromArrayCollectsUpToTheNextHeader) {
    const Lines lines{"[TEXT]", "GREETING", "Hello", "", "there", "[TEXT]", "LAST"};
    int index = 1;
    EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), (Lines{"GREETING", "Hello", "", "there"}));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), Lines{});
    EXPECT_EQ(index, 5);
    index = 6;
    EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), Lines{"LAST"});
    EXPECT_EQ(index, 7);
    EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), Lines{});
    EXPECT_EQ(index, 7);
    index = -1;
    EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), Lines{});
    EXPECT_EQ(index, -1);
}

TEST(Sections, StringFromArrayAdvancesEvenPastTheEnd) {
    const Lines lines{"a", "b"};
    int index = 1;
    EXPECT_EQ(ccLoadSectionStringFromArray(lines, index), "b");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(ccLoadSectionStringFromArray(lines, index), "");
    EXPECT_EQ(index, 3);
    index = -2;
    EXPECT_EQ(ccLoadSectionStringFromArray(lines, index), "");
    EXPECT_EQ(index, -1);
}

TEST(Sections, ArrayFromFileLeavesTheNextHeaderOrTheLastLine) {
    MemoryStream memory({"a", "", "b", "[NEXT]", "c"});
    std::string header;
    EXPECT_EQ(ccLoadSectionArrayFromFile(memory.Stream(), header), (Lines{"a", "", "b"}));
    EXPECT_EQ(header, "[NEXT]");
    EXPECT_EQ(ccLoadSectionArrayFromFile(memory.Stream(), header), Lines{"c"});
    EXPECT_EQ(header, "c");

    MemoryStream endsEmpty({"x", ""});
    EXPECT_EQ(ccLoadSectionArrayFromFile(endsEmpty.Stream(), header), Lines{"x"});
    EXPECT_EQ(header, "");
}

TEST(Sections, StringFromFileReadsTwoLines) {
    MemoryStream memory({"first", "second", "third"});
    std::string next;
    EXPECT_EQ(ccLoadSectionStringFromFile(memory.Stream(), next), "first");
    EXPECT_EQ(next, "second");
    EXPECT_EQ(ccLoadSectionStringFromFile(memory.Stream(), next), "third");
    EXPECT_EQ(next, "");
}

} // namespace
