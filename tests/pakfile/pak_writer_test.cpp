/*
 * Packs are written through the writer's library call and its command line, then read back with
 * the game's own reader to check what was stored. Name tests build a pack in memory with MakePak
 * and expect either the same name back or a PakWriteError. Command-line tests work in a temporary
 * folder: they call RunPakWriter with an argument list, check its status and error text, and open
 * the resulting file with TPakFile::Create.
 */
#include "pakwriter/pak_writer.hpp"

#include "pak_fixture.hpp"
#include "pakfile/pakfile.hpp"
#include "pakfile/pakitem.hpp"
#include "platform/memory_stream.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using pak_test::Bytes;
using pakwriter::PakEntry;
using pakwriter::PakVersion;
using pakwriter::PakWriteError;
using pakwriter::RunPakWriter;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Keeps the pack's own item order, so comparing the result with ElementsAre checks the sorting as
// well as the names.
std::vector<std::string> ItemNames(const TPakFile& pak) {
    std::vector<std::string> names;
    for (const std::shared_ptr<TPakItem>& item : pak.Items)
        names.push_back(item->Name);
    return names;
}

// Packs a one-byte item under the name and reads it from memory. The at(0) throws if the reader
// found no item, which fails the test instead of reading outside the list.
std::string ReadBackName(const std::string& name, const PakVersion version) {
    platform::MemoryStream stream(pak_test::MakePak({{name, Bytes("x")}}, version));
    TPakFile pak;
    pak.ReadFromStream(stream, "names.pak");
    return pak.Items.at(0)->Name;
}

struct NameCase {
    PakVersion version;
    std::string name;
    const char* refusal; // null: stored and read back unchanged
};

TEST(PakWriter, StoresOnlyNamesTheReaderGivesBackUnchanged) {
    const NameCase cases[] = {
        {PakVersion::V1, std::string(52, 'a'), nullptr},
        {PakVersion::V1, std::string(53, 'a'), "longer than the 52 characters"},
        {PakVersion::Compressed, std::string(256, 'a'), nullptr},
        {PakVersion::Compressed, std::string(257, 'a'), "longer than the 256 characters"},
        {PakVersion::Compressed, "caf\xC3\xA9.txt", nullptr}, // Latin-1 fits in one byte
        {PakVersion::V1, std::string(51, 'a') + "\xC3\xA9", nullptr},
        {PakVersion::Compressed, "\xD0\xB6.txt", "outside Latin-1"},
        {PakVersion::Compressed, "", "empty"},
        {PakVersion::V1, " lead.txt", "begins or ends with a blank"},
        {PakVersion::Compressed, "trail.txt\t", "begins or ends with a blank"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.refusal) {
            EXPECT_EQ(c.name, ReadBackName(c.name, c.version));
            continue;
        }
        // Reaching ADD_FAILURE means the name was accepted. The message is compared too, so a
        // refusal for the wrong reason also fails.
        try {
            pak_test::MakePak({{c.name, Bytes("x")}}, c.version);
            ADD_FAILURE() << "stored";
        } catch (const PakWriteError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.refusal));
        }
    }
}

// Both names become back.png once case is ignored, so the writer has to treat them as duplicates.
TEST(PakWriter, RefusesNamesThatDifferOnlyInCase) {
    EXPECT_THROW(
        pak_test::MakePak({{"Back.png", Bytes("1")}, {"back.PNG", Bytes("2")}}, PakVersion::Compressed),
        PakWriteError);
}

class PakWriterCommandLine : public testing::Test {
protected:
    // Empties the stream first, so the text in errors belongs to the latest run even when a test
    // calls this in a loop.
    int Run(const std::vector<std::string>& args) {
        errors.str("");
        return RunPakWriter(args, errors);
    }

    // The test framework builds a new fixture for each test, so files left by one test are not
    // seen by another.
    TempFolder folder;
    std::ostringstream errors;
};

TEST_F(PakWriterCommandLine, PacksAFolderUnderLowerCasedRelativeNames) {
    std::filesystem::create_directories(folder.Path("res/Sub/Deeper"));
    folder.Write("res/Calibri.TTF", "font");
    folder.Write("res/Sub/Back.PNG", "picture");
    folder.Write("res/Sub/Deeper/x.ogg", "sound");
    folder.Write("res/.hidden", "hidden");
    const std::string out = folder.Path("res/data.pak"); // an older pack in the folder is not packed again

    ASSERT_EQ(0, Run({"--folder", folder.Path("res"), "--out", out})) << errors.str();
    const std::string first = folder.Read("res/data.pak");
    // The second run finds data.pak inside the folder it packs, and also has its options swapped
    // and a slash after the folder. Equal bytes show that none of this reaches the output.
    ASSERT_EQ(0, Run({"--out", out, "--folder", folder.Path("res") + "/"})) << errors.str();
    EXPECT_EQ(first, folder.Read("res/data.pak"));

    const std::shared_ptr<TPakFile> pak = TPakFile::Create(out);
    // Create gives null for a file it cannot open, so this must stop the test before the pointer
    // is used.
    ASSERT_TRUE(pak);
    EXPECT_THAT(ItemNames(*pak), ElementsAre(".hidden", "calibri.ttf", "sub/back.png", "sub/deeper/x.ogg"));
    // Index 2 is sub/back.png: the dot of .hidden sorts before the letters, then come calibri.ttf
    // and the sub folder.
    EXPECT_EQ("picture", pak_test::Text(*pak->Items[2]->Data));
}

TEST_F(PakWriterCommandLine, PacksNamedFilesInEitherVersion) {
    folder.Write("carlito.ttf", "font");
    folder.Write("title.jpg", "picture");
    for (const char* version : {"1", "compressed"}) {
        SCOPED_TRACE(version);
        // The stored name stands left of the equals sign and the file to read stands right of it.
        // The pairs are given in reverse name order to show that the writer sorts them. The second
        // pass writes over the pack of the first.
        ASSERT_EQ(0, Run({"--version", version, "--out", folder.Path("data.pak"),
                          "titlescreen.jpg=" + folder.Path("title.jpg"),
                          "calibri.ttf=" + folder.Path("carlito.ttf")}))
            << errors.str();
        const std::shared_ptr<TPakFile> pak = TPakFile::Create(folder.Path("data.pak"));
        ASSERT_TRUE(pak);
        EXPECT_THAT(ItemNames(*pak), ElementsAre("calibri.ttf", "titlescreen.jpg"));
        EXPECT_EQ("font", pak_test::Text(*pak->Items[0]->Data));
    }
}

TEST_F(PakWriterCommandLine, FailsWithStatus1AndAMessageWritingNothing) {
    folder.Write("a.txt", "a");
    const std::string out = folder.Path("out.pak");
    const std::string file = "a.txt=" + folder.Path("a.txt");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--version", "1", "--out", out, std::string(53, 'n') + "=" + folder.Path("a.txt")},
         "longer than the 52 characters"},
        {{file}, "no output file"},
        {{"--out", out}, "either a folder or NAME=PATH"},
        {{"--out", out, "--folder", folder.Root(), file}, "either a folder or NAME=PATH"},
        {{"--version", "2", "--out", out, file}, "unknown pack version"},
        {{"--out", out, "b.txt=" + folder.Path("missing.txt")}, "cannot read"},
        {{"--out", out, "--folder", folder.Path("missing")}, "cannot list"},
        {{"--out", out, "--level", "9", file}, "unknown argument"},
        {{"--out"}, "needs a value"},
    };
    // The cases share one output path, so a file left behind by one of them would make the
    // existence check fail for the later ones as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(1, Run(c.args));
        EXPECT_THAT(errors.str(), HasSubstr(c.message));
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

} // namespace
