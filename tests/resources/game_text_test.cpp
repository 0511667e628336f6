/*
 * Checks the tables of game texts, read from files made of [TEXT] blocks in which the line after
 * the header is the key and the lines up to the next header are the text. The fixture redirects
 * the host's text folder to a temporary one, and ReadBytes writes a file there and creates a table
 * from it. Whatever the file's encoding, the texts come out as UTF-8 with their lines joined by CR
 * LF. A second argument of 1 makes the table read through vlResourceOpener() instead of the
 * folder. The last test puts the framework's own table class through the same format.
 */
#include "resources/game_text.hpp"
#include "unused/resources/framework_game_text.hpp"

#include <gtest/gtest.h>

#include "common/error_hooks.hpp"
#include "platform/memory_stream.hpp"
#include "resources/resource_opener.hpp"
#include "support/fake_game_host.hpp"
#include "support/temp_folder.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// UTF-16 bytes of a text whose characters are all below U+0100.
std::string Utf16(const std::string& latin1, bool bigEndian) {
    // The mark U+FEFF is stored in the same byte order as the text, so its two bytes tell the
    // reader which half of each pair comes first.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : latin1) {
        // The bytes go in as a list because a zero byte would end a C string. 'H' becomes 48 00 in
        // little-endian order and 00 48 in big-endian order.
        bigEndian ? bytes.append({'\0', c}) : bytes.append({c, '\0'});
    }
    return bytes;
}

class GameTextTable : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path("data/text"));
        gameHost->DataPrefix = folder.Root() + "/";
        // File names are appended directly, so the path has to end in a slash.
        gameHost->TextPath = folder.Root() + "/data/text/";
        errorState().ccErrorPath = folder.Root() + "/";
        errorState().ccGraphicalErrors = 0;
    }
    // The opener is shared by the program, and one test installs a lambda that refers to its own
    // local vector. Left in place, it would outlive that vector.
    void TearDown() override { vlResourceOpener() = savedOpener; }

    std::shared_ptr<VLGameText> ReadBytes(const std::string& bytes) {
        folder.Write("data/text/gametext.txt", bytes);
        // The name asked for differs in case from the one written, so on a case-sensitive file
        // system this works only if the table does not take the name literally.
        return VLGameText::Create("GameText.TXT", 0);
    }

    const TResourceOpener savedOpener = vlResourceOpener();
    TempFolder folder;
    ErrorHooks hooks;
    HostedFake hosted;
    // Must stay below hosted: members are initialised in the order they are declared, and this
    // pointer is taken from it.
    FakeGameHost* const gameHost = hosted.host.get();
};

TEST_F(GameTextTable, EveryByteOrderMarkGivesTheSameTable) {
    // Mixes CR LF with bare LF and ends without a line break, so that both line endings and an
    // unfinished last line are read in each encoding.
    const std::string text = "[TEXT]\r\nGREETING\r\nHello\r\nthere\r\n[TEXT]\nCAFE\nCaf\xE9";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"no mark: Latin-1", text},
                 {"UTF-8", "\xEF\xBB\xBF[TEXT]\r\nGREETING\r\nHello\r\nthere\r\n[TEXT]\nCAFE\nCaf\xC3\xA9"},
                 {"UTF-16 LE", Utf16(text, false)},
                 {"UTF-16 BE", Utf16(text, true)}};
    for (const auto& c : cases) {
        const std::shared_ptr<VLGameText> table = ReadBytes(c.bytes);
        EXPECT_EQ(table->FindString("greeting"), "Hello\r\nthere") << c.name;
        EXPECT_EQ(table->FindString("CAFE"), "Caf\xC3\xA9") << c.name;
    }
}

TEST_F(GameTextTable, UnmarkedFileIsOneCharacterPerByteEvenWhenItLooksLikeUtf8) {
    // Without a mark each byte is one Latin-1 character: C3 is U+00C3, written C3 83 in UTF-8, and
    // A9 is U+00A9, written C2 A9.
    EXPECT_EQ(ReadBytes("[TEXT]\nKEY\n\xC3\xA9")->FindString("KEY"), "\xC3\x83\xC2\xA9");
}

TEST_F(GameTextTable, LookupsByUpperCasedKey) {
    const std::shared_ptr<VLGameText> table = ReadBytes("[TEXT]\r\ngreeting\r\nHello\r\nthere\r\n"
                                                        "[text]\r\nNO LINES\r\n"
                                                        "[TEXT]\r\nTRAILING \r\nx\r\n"
                                                        "[TEXT]\r\nBLANK AFTER\r\nline\r\n\r\n"
                                                        "[TEXT]\r\nTWICE\r\nfirst\r\n"
                                                        "[TEXT]\r\nTwice\r\nsecond\r\n");
    // Case is ignored in headers, stored keys and lookups, but blanks count, so "TRAILING" misses
    // the key that ends in one. The last block of a repeated key wins. An empty line before the
    // next header belongs to the text, which is why "line" keeps a trailing CR LF.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {{"GREETING", "Hello\r\nthere"},
                 {"Greeting", "Hello\r\nthere"},
                 {"NO LINES", ""},
                 {"TRAILING", ""},
                 {"trailing ", "x"},
                 {"BLANK AFTER", "line\r\n"},
                 {"TWICE", "second"},
                 {"MISSING", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(table->FindString(c.key), c.text) << '"' << c.key << '"';
    }
    EXPECT_EQ(table->Find("greeting"), (VLGameText::Lines{"Hello", "there"}));
    EXPECT_TRUE(table->Find("MISSING").empty());
    // A key without lines and a missing key give the same empty result, so callers can't tell them
    // apart.
    EXPECT_TRUE(table->Find("NO LINES").empty());
}

TEST_F(GameTextTable, ReadingAgainForgetsTheTextsAlreadyFound) {
    const std::shared_ptr<VLGameText> table = ReadBytes("[TEXT]\nKEY\nold\n");
    EXPECT_EQ(table->FindString("key"), "old");
    // Asks for the key before the file has it. If this empty answer were remembered across Read,
    // the lookup at the end would fail.
    EXPECT_EQ(table->FindString("LATER"), "");
    folder.Write("data/text/gametext.txt", "[TEXT]\nKEY\nnew\n[TEXT]\nLATER\nfound\n");
    table->Read("GameText.TXT", 0);
    EXPECT_EQ(table->FindString("key"), "new");
    EXPECT_EQ(table->FindString("LATER"), "found");
}

TEST_F(GameTextTable, HeaderWithoutKeyLineIsSkipped) {
    // A header directly followed by another, or by the end of the file, opens no entry and is not
    // an error.
    const std::shared_ptr<VLGameText> table = ReadBytes("[TEXT]\n[TEXT]\nKEY\nvalue\n[TEXT]\n");
    EXPECT_EQ(table->FindString("KEY"), "value");
}

TEST_F(GameTextTable, BrokenFilesAreFatal) {
    // A line that begins with "[" inside a text is taken for a header and must then match [TEXT]
    // whole, so neither a note in brackets nor a trailing blank is accepted.
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {{"no header first", "GREETING\nHello\n"},
                 {"value line starting with [", "[TEXT]\nKEY\n[note]\nmore\n"},
                 {"header with a trailing blank", "[TEXT] \nKEY\nvalue\n"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FatalMessage([&] { ReadBytes(c.bytes); }), "[TEXT] header hot found") << c.name;
    }
    EXPECT_EQ(FatalMessage([] { VLGameText::Create("absent.txt", 0); }),
              "Error loading file " + gameHost->TextPath + "absent.txt");
}

TEST_F(GameTextTable, ReadsFromTheResourceNameSpace) {
    std::vector<std::string> asked;
    vlResourceOpener() = [&asked](const std::string& name) -> std::unique_ptr<platform::Stream> {
        asked.push_back(name);
        if (name != "text.txt") {
            return nullptr;
        }
        const std::string text = "[TEXT]\r\nPACKED\r\nfrom the pack";
        return std::make_unique<platform::MemoryStream>(std::vector<std::uint8_t>(text.begin(), text.end()));
    };
    // Read with 0 from the text folder, so the opener is not asked; the list of names compared at
    // the end has no entry for this file.
    const std::shared_ptr<VLGameText> table = ReadBytes("[TEXT]\nLOOSE\nloose file\n");
    table->Read("text.txt", 1);
    EXPECT_EQ(table->FindString("PACKED"), "from the pack");
    EXPECT_EQ(table->FindString("LOOSE"), "") << "reading empties the table first";
    EXPECT_EQ(FatalMessage([] { VLGameText::Create("absent.txt", 1); }), "Could not read file 'absent.txt'");
    EXPECT_EQ(asked, (std::vector<std::string>{"text.txt", "absent.txt"}));
}

TEST_F(GameTextTable, TheFrameworksTableReadsTheSameFileFromTheTextFolderOnly) {
    folder.Write("data/text/gametext.txt", "[TEXT]\nGreeting\nHello\nthere\n[text]\nEMPTY\n");
    const std::shared_ptr<TGameText> table = TGameText::Create("GameText.txt");
    EXPECT_EQ(table->FindString("greeting"), "Hello\r\nthere");
    EXPECT_EQ(table->Find("EMPTY"), TGameText::Lines{});
    EXPECT_EQ(table->FindString("MISSING"), "");
    // This class takes no second argument, and a file that can't be read is fatal in Read just as
    // in VLGameText::Create.
    EXPECT_EQ(FatalMessage([&table] { table->Read("absent.txt"); }),
              "Error loading file " + gameHost->TextPath + "absent.txt");
}

} // namespace
