/*
 * Exercises a key=value file whose keys are registered with Add before anything is read or
 * written. Save writes the registered lines in that order; Load fills in the registered keys it
 * finds and leaves the others as they were. Load's first argument makes it save after reading, and
 * its second makes it read through vlResourceOpener instead of the disk. FileName is given without
 * .ini, which is added on use.
 */
#include "unused/resources/vl_ini_file.hpp"

#include <gtest/gtest.h>

#include "common/error_hooks.hpp"
#include "common/ini_line_values.hpp"
#include "platform/memory_stream.hpp"
#include "resources/resource_opener.hpp"
#include "support/temp_folder.hpp"

#include <map>
#include <string>
#include <vector>

namespace {

using Values = IniLineValues;

class IniFile : public testing::Test {
protected:
    void SetUp() override {
        errorState().ccErrorPath = folder.Root() + "/";
        errorState().ccGraphicalErrors = 0;
        file.FileName = folder.Path("extra");
    }
    // The opener is global, and one test replaces it with a lambda that refers to a local map, so
    // the original must be back before another test runs.
    void TearDown() override { vlResourceOpener() = savedOpener; }

    const TResourceOpener savedOpener = vlResourceOpener();
    TempFolder folder;
    ErrorHooks hooks;
    VLIniFile file;
};

TEST_F(IniFile, SaveAndLoadRoundTripInRegistrationOrder) {
    file.Add("sound", "1");
    file.Add("Profile Name", "Zo\xC3\xAB");
    file.Add("FORMULA", "a=b");
    file.Save();
    EXPECT_EQ(folder.Read("extra.ini"), "SOUND=1\r\nPROFILE NAME=Zo\xC3\xAB\r\nFORMULA=a=b\r\n");
    EXPECT_EQ(DebugInt(), 5010);

    VLIniFile again;
    again.FileName = file.FileName;
    again.Add("Formula", "");
    again.Add("profile name", "");
    again.Add("unsaved", "kept");
    again.Load(0, 0);
    // Only the first = splits a line, so FORMULA keeps a=b; UNSAVED has no line in the file and
    // keeps its value.
    EXPECT_EQ(IniLineValuesOf(again),
              (Values{{"FORMULA", "a=b"}, {"PROFILE NAME", "Zo\xC3\xAB"}, {"UNSAVED", "kept"}}));
}

TEST_F(IniFile, LoadMatchesUpperCasedKeysAndTrimsNothing) {
    folder.Write("extra.ini", "sound=1\r\nMusic = 2\r\nJUSTKEY\r\nname=a=b\r\nUNKNOWN=x\r\nlatin=\xE9\r\n");
    file.Add("SOUND", "0");
    file.Add("music", "5");
    file.Add("justkey", "default");
    file.Add("NAME", "");
    file.Add("Name", "");
    file.Add("LATIN", "");
    file.Load(0, 0);
    // The space before = belongs to the key, so MUSIC stays at 5. A line without = empties its
    // value, a key registered twice is filled twice, and the lone byte E9 is taken as Latin-1 and
    // becomes two bytes of UTF-8.
    EXPECT_EQ(IniLineValuesOf(file), (Values{{"SOUND", "1"},
                                             {"MUSIC", "5"},
                                             {"JUSTKEY", ""},
                                             {"NAME", "a=b"},
                                             {"NAME", "a=b"},
                                             {"LATIN", "\xC3\xA9"}}));
    EXPECT_EQ(DebugInt(), 5006);
}

TEST_F(IniFile, SaveFlagWritesTheValuesReadBack) {
    const std::string text = "b=2\r\na=1\r\nextra=3\r\n";
    folder.Write("extra.ini", text);
    file.Add("A", "0");
    file.Add("B", "0");
    file.Load(0, 0);
    EXPECT_EQ(folder.Read("extra.ini"), text);
    file.Load(1, 0);
    // The rewrite follows the registration order and drops the unregistered extra line.
    EXPECT_EQ(folder.Read("extra.ini"), "A=1\r\nB=2\r\n");
}

TEST_F(IniFile, MissingOrUnwritableFilesAreFatal) {
    EXPECT_EQ(FatalMessage([&] { file.Load(0, 0); }), "Error loading file " + file.FileName + ".ini");
    file.FileName = folder.Path("no folder/extra");
    EXPECT_EQ(FatalMessage([&] { file.Save(); }),
              "Failed to save file " + file.FileName + ".ini: no such file or directory");
    EXPECT_EQ(DebugInt(), 5009);
}

TEST_F(IniFile, LoadsFromTheResourceNameSpace) {
    using namespace std::string_literals;
    // The UTF-16 byte order mark stands in a literal of its own, because an a directly after \xFE
    // would be read as part of the hex escape; the s suffix keeps the zero bytes.
    const std::map<std::string, std::string> items{{"packed.ini", "\xFF\xFE"
                                                                  "a\0=\0x\0\xE9\0"s},
                                                   {"plain.ini", "A=x\xC3\xA9"}};
    vlResourceOpener() = [&items](const std::string& name) -> std::unique_ptr<platform::Stream> {
        const auto item = items.find(name);
        if (item == items.end()) {
            return nullptr;
        }
        return std::make_unique<platform::MemoryStream>(
            std::vector<std::uint8_t>(item->second.begin(), item->second.end()));
    };
    file.Add("A", "");
    for (const char* name : {"packed", "plain"}) {
        file.FileName = name;
        file.Load(0, 1);
        EXPECT_EQ(IniLineValuesOf(file), (Values{{"A", "x\xC3\xA9"}})) << name;
    }
    file.FileName = "absent";
    EXPECT_EQ(FatalMessage([&] { file.Load(0, 1); }), "Could not read file 'absent.ini'");
}

} // namespace
