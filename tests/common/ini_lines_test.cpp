/*
 * Pins down how ini lines are split, read, rewritten and grouped into sections. The tests start on
 * plain strings and string arrays, where the matching rules are spelled out, then move to files in
 * a temporary folder and to memory streams that must follow them. Files are rebuilt with a fresh
 * set of contents before each IniFiles test, so a test may overwrite them. The section tests pass
 * an index or a header string from one call to the next, so the order of their calls matters.
 */
#include "common/ini_lines.hpp"

#include <gtest/gtest.h>

#include "common/error_hooks.hpp"
#include "platform/memory_stream.hpp"
#include "support/temp_folder.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Splitting neither trims blanks nor changes case: " key = v " gives " key " and " v ". Only the
// first equals sign counts, so "a=b=c" has the value "b=c", and a line without one is all key with
// an empty value.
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

// Both keys are compared in upper case, but blanks count: "PROFILE NAME =spaced" is passed over
// for "profile name", and the next line gives "Anna". The first match wins even when it has no
// equals sign, so "JustKey" answers with an empty value and hides "JustKey=value" below it.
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

// A matching line is rewritten whole, so its key comes back in upper case. "PROFILE NAME =x" stays
// because of the blank before its equals sign, and a key that is not found adds no line.
TEST(IniLines, WriteReplacesEveryMatchingLineAndKeepsTheRest) {
    const Lines lines{"Sound=1", "profile name=Old", "Music = 1", "Profile Name=Older", "PROFILE NAME =x"};
    EXPECT_EQ(ccWriteIniLineInArray(lines, "Profile Name", "Anna"),
              (Lines{"Sound=1", "PROFILE NAME=Anna", "Music = 1", "PROFILE NAME=Anna", "PROFILE NAME =x"}));
    EXPECT_EQ(ccWriteIniLineInArray(lines, "absent", "v"), lines);
}

// Ini files in a temporary folder; "settings.ini" holds a UTF-8 value, "lf.ini" ends its lines with LF only.
class IniFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("default.ini", "Sound=1\r\nProfile Name=\r\nMusic=1\r\n");
        folder.Write("settings.ini", "SOUND=0\r\nPROFILE NAME=Zo\xc3\xab\r\n");
        // The missing line end after "b=2" is deliberate: two tests depend on this last line still
        // being read.
        folder.Write("lf.ini", "a=1\nb=2");
    }

    std::string Path(const std::string& name) const { return folder.Path(name); }

    TempFolder folder;
};

TEST_F(IniFiles, ReadGivesTheValueOrEmptyForAMissingFileOrKey) {
    EXPECT_EQ(ccReadIniLine(Path("settings.ini"), "profile name"), "Zo\xc3\xab");
    EXPECT_EQ(ccReadIniLine(Path("settings.ini"), "music"), "");
    EXPECT_EQ(ccReadIniLine(Path("nowhere.ini"), "profile name"), "");
    EXPECT_EQ(ccReadIniLine(folder.Root(), "profile name"), "") << "a folder is no ini file";
    EXPECT_EQ(ccReadIniLine(Path("lf.ini"), "B"), "2") << "a last line without LF is read";
}

// The inner read runs before the write, as an argument, so the old name is fetched before
// settings.ini is replaced. The other lines come from default.ini, which is why the result has
// Sound=1 and not the SOUND=0 that settings.ini held.
TEST_F(IniFiles, WriteCopiesTheSourceWithTheKeyReplaced) {
    EXPECT_EQ(ccWriteIniLine(Path("default.ini"), Path("settings.ini"), "profile name",
                             ccReadIniLine(Path("settings.ini"), "profile name")),
              1);
    EXPECT_EQ(folder.Read("settings.ini"), "Sound=1\r\nPROFILE NAME=Zo\xc3\xab\r\nMusic=1\r\n");
    EXPECT_EQ(folder.Read("default.ini"), "Sound=1\r\nProfile Name=\r\nMusic=1\r\n");
}

// Source lines ending in LF only come out with CR LF, and the last one gains a line end it did not
// have.
TEST_F(IniFiles, WriteWithoutTheKeyCopiesTheLinesWithCrLf) {
    EXPECT_EQ(ccWriteIniLine(Path("lf.ini"), Path("copy.ini"), "absent", "v"), 1);
    EXPECT_EQ(folder.Read("copy.ini"), "a=1\r\nb=2\r\n");
}

// With one path as both source and destination, the lines must be read before the file is emptied
// for writing, or PROFILE NAME would be lost.
TEST_F(IniFiles, WriteOverItsOwnSourceWorks) {
    EXPECT_EQ(ccWriteIniLine(Path("settings.ini"), Path("settings.ini"), "sound", "1"), 1);
    EXPECT_EQ(folder.Read("settings.ini"), "SOUND=1\r\nPROFILE NAME=Zo\xc3\xab\r\n");
}

TEST_F(IniFiles, WriteFromAMissingSourceCreatesNothing) {
    EXPECT_EQ(ccWriteIniLine(Path("nowhere.ini"), Path("new.ini"), "sound", "1"), 0);
    EXPECT_FALSE(std::filesystem::exists(Path("new.ini")));
}

// The folder "missing" does not exist, so no file can be created inside it, although the source is
// readable.
TEST_F(IniFiles, WriteThatCannotCreateTheDestinationFails) {
    EXPECT_EQ(ccWriteIniLine(Path("default.ini"), Path("missing/locked.ini"), "sound", "0"), 0);
}

// A memory stream holding the lines, each ended by CR LF.
platform::MemoryStream StreamOf(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return platform::MemoryStream(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::string Text(const platform::MemoryStream& stream) {
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

// Success is 0 for these two stream writers, whereas ccWriteIniLine reports a written file with 1.
TEST(IniLines, WriteIniNumberAndStringWriteUpperCasedLines) {
    platform::MemoryStream memory;
    EXPECT_EQ(ccWriteIniNumber(memory, "Sound Volume", -5), 0);
    EXPECT_EQ(ccWriteIniString(memory, "Profile Name", "Anna"), 0);
    EXPECT_EQ(Text(memory), "SOUND VOLUME=-5\r\nPROFILE NAME=Anna\r\n");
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

// The same failed check is run in both error modes. With ccGraphicalErrors at 0 it leaves no box,
// so the single entry in hooks.boxes at the end comes from the second failure alone.
TEST(Sections, MissingHeaderIsFatal) {
    const ErrorHooks hooks;
    const TempFolder logFolder;
    errorState().ccErrorPath = logFolder.Root() + "/";
    errorState().ccGraphicalErrors = 0;
    EXPECT_EQ(ccTestSectionHeader("TEXT", "[text]"), 0);
    EXPECT_EQ(FatalMessage([] { ccTestSectionHeader("TEXT", "TEXT"); }), "[TEXT] header hot found");
    errorState().ccGraphicalErrors = 1;
    EXPECT_THROW(ccTestSectionHeader("TEXT", "[TEXT] "), ProgramEnded) << "the end flag is set";
    EXPECT_EQ(hooks.boxes, std::vector<std::string>{"[TEXT] header hot found"});
}

// The index starts behind the first header and stops on the next one, at 5. A call made on a
// header collects nothing and does not move, so the caller has to step over it, as the jump to 6
// does. At the end the index rests on the line count, 7, and a negative index is left as it is.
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

// Unlike the array loader, this one moves the index by one on each call, even where there is no
// line: 2 becomes 3 and -2 becomes -1, both with an empty string.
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

// The second argument receives the last line read, which is a header only if one followed. At the
// end of the stream "c" is both collected and left in it. An empty line inside a section is kept,
// but an empty last line is not collected.
TEST(Sections, ArrayFromFileLeavesTheNextHeaderOrTheLastLine) {
    platform::MemoryStream memory = StreamOf({"a", "", "b", "[NEXT]", "c"});
    std::string header;
    EXPECT_EQ(ccLoadSectionArrayFromFile(memory, header), (Lines{"a", "", "b"}));
    EXPECT_EQ(header, "[NEXT]");
    EXPECT_EQ(ccLoadSectionArrayFromFile(memory, header), Lines{"c"});
    EXPECT_EQ(header, "c");

    platform::MemoryStream endsEmpty = StreamOf({"x", ""});
    EXPECT_EQ(ccLoadSectionArrayFromFile(endsEmpty, header), Lines{"x"});
    EXPECT_EQ(header, "");
}

// Each call consumes two lines. The third line has no partner, so next is emptied instead of
// keeping "second".
TEST(Sections, StringFromFileReadsTwoLines) {
    platform::MemoryStream memory = StreamOf({"first", "second", "third"});
    std::string next;
    EXPECT_EQ(ccLoadSectionStringFromFile(memory, next), "first");
    EXPECT_EQ(next, "second");
    EXPECT_EQ(ccLoadSectionStringFromFile(memory, next), "third");
    EXPECT_EQ(next, "");
}

} // namespace
