/*
 * Builds small resource folders on disk, opens a TPakFileManager over them and checks which item a
 * name reaches and what its bytes decode to. A test writes its packs and loose files first and
 * calls Open() afterwards, because that call reads the folder and fills Map. Lookups then go
 * through GetItem or one of the typed getters, and TextOf turns a found or missing item into a
 * string that can be compared directly.
 */
#include "resources/pak_file_manager.hpp"

#include "common/errors.hpp"
#include "pakfile/pak_fixture.hpp"
#include "pakfile/pakitem.hpp"
#include "platform/audio_decode.hpp"
#include "platform/audio_sound.hpp"
#include "platform/audio_test_wav.hpp"
#include "platform/draw_state.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"
#include "platform/image_samples.hpp"
#include "platform/memory_stream.hpp"
#include "platform/pixmap.hpp"
#include "support/carlito_font.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

using pak_test::Bytes;
using pakwriter::PakEntry;
using pakwriter::PakVersion;
using testing::HasSubstr;

namespace {

// A resource folder made by the test: packs and loose files under "res/".
class PakNameSpace : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder.Path("res")); }
    // The decoding test switches on automatic middle handles, which is global draw state and would
    // otherwise leak into whichever test runs next.
    void TearDown() override { platform::ResetDrawState(); }

    // Packs are compressed unless a test asks for another version; the override test passes V1 for
    // one of its two packs, so a single folder mixes both formats.
    void WritePak(const std::string& name, std::vector<PakEntry> entries,
                  const PakVersion version = PakVersion::Compressed) const {
        Write(name, pak_test::PakText(std::move(entries), version));
    }
    void Write(const std::string& name, const std::string_view bytes) const {
        const std::filesystem::path path = folder.Path("res/" + name);
        // Names may carry folders, such as "fonts/Other.TTF", so the parents have to exist before
        // the write. This is also how "folder.pak/inside.pak" produces a directory that merely
        // looks like a pack.
        std::filesystem::create_directories(path.parent_path());
        folder.Write("res/" + name, bytes);
    }
    std::shared_ptr<TPakFileManager> Open() const {
        return TPakFileManager::Create(folder.Path("res"), ".pak");
    }

    // A null item becomes "(none)", which keeps a miss distinct from an item that exists but holds
    // no bytes.
    static std::string TextOf(const std::shared_ptr<TPakItem>& item) {
        return item ? pak_test::Text(*item->Data) : "(none)";
    }

    TempFolder folder;
};

TEST_F(PakNameSpace, FindsItemsByTheirWholeNameInAnyCase) {
    WritePak("data.pak", {{"Calibri.ttf", Bytes("font")}});
    Write("fonts/Other.TTF", "other");
    const std::shared_ptr<TPakFileManager> pak = Open();
    // Path holds the folder's canonical form without a closing slash, so the expected value is
    // made canonical too; the temporary folder may itself be reached through a link.
    EXPECT_EQ(std::filesystem::canonical(folder.Path("res")).string(), pak->Path);

    // A pack item is found by its name in the pack, a loose file by its path below the folder.
    // Hence "other.ttf" misses although fonts/Other.TTF exists, a full path misses, and a
    // backslash does not count as a folder separator.
    const struct {
        std::string name;
        const char* found;
    } lookups[] = {
        {"calibri.ttf", "font"},        {"Calibri.TTF", "font"},
        {"CALIBRI.TTF", "font"},        {pak->Path + "/calibri.ttf", "(none)"},
        {"calibri", "(none)"},          {"fonts/other.ttf", "other"},
        {"FONTS/OTHER.TTF", "other"},   {"other.ttf", "(none)"},
        {"fonts\\other.ttf", "(none)"},
    };
    for (const auto& lookup : lookups)
        EXPECT_EQ(lookup.found, TextOf(pak->GetItem(lookup.name))) << lookup.name;
    // Only the lookup ignores case: Name keeps the spelling used in the pack or on disk.
    EXPECT_EQ("Calibri.ttf", pak->GetItem("calibri.ttf")->Name);
    EXPECT_EQ("fonts/Other.TTF", pak->GetItem("fonts/other.ttf")->Name);
    // The bytes are just the word "other", so the font type has to come from the name and not from
    // the contents.
    EXPECT_EQ(PAK_TYPE_FONT, pak->GetItem("fonts/other.ttf")->VarType);
}

TEST_F(PakNameSpace, NamesMatchWhateverTheCaseOfTheirAccentedLetters) {
    // The literal is split after \x89 because a hex escape swallows every hex digit that follows,
    // and the "c" of "cran" is one.
    WritePak("data.pak", {{"\xC3\x89"
                           "cran.png",
                           Bytes("pack")}});             // Écran.png
    Write("\xC3\xA9t\xC3\xA9/Caf\xC3\xA9.txt", "loose"); // été/Café.txt
    const std::shared_ptr<TPakFileManager> pak = Open();
    // Upper and lower case É differ in their second UTF-8 byte (C3 89 against C3 A9), so folding
    // ASCII alone would miss these names. Accents still count: plain "ecran.png" finds nothing.
    const struct {
        std::string name;
        const char* found;
    } lookups[] = {
        {"\xC3\xA9"
         "cran.png",
         "pack"}, // écran.png
        {"\xC3\x89"
         "CRAN.PNG",
         "pack"},                                       // ÉCRAN.PNG
        {"\xC3\x89T\xC3\x89/CAF\xC3\x89.TXT", "loose"}, // ÉTÉ/CAFÉ.TXT
        {"ecran.png", "(none)"},
    };
    for (const auto& lookup : lookups)
        EXPECT_EQ(lookup.found, TextOf(pak->GetItem(lookup.name))) << lookup.name;
}

TEST_F(PakNameSpace, LooseFilesOverridePacksAndLaterPacksOverrideEarlierOnes) {
    WritePak("data.pak",
             {{"calibri.ttf", Bytes("data")}, {"shared.png", Bytes("data")}, {"only.txt", Bytes("data")}},
             PakVersion::V1);
    // "Shared.PNG" differs in case from the "shared.png" of data.pak, so the override must work on
    // the folded name. Nothing here replaces only.txt, which stays reachable in the earlier pack.
    WritePak("patch.pak", {{"calibri.ttf", Bytes("patch")}, {"Shared.PNG", Bytes("patch")}});
    Write("Calibri.ttf", "loose");
    const std::shared_ptr<TPakFileManager> pak = Open();
    EXPECT_EQ("loose", TextOf(pak->GetItem("calibri.ttf")));
    EXPECT_EQ("patch", TextOf(pak->GetItem("shared.png")));
    EXPECT_EQ("data", TextOf(pak->GetItem("only.txt")));
    // Six entries were written, three in data.pak, two in patch.pak and one loose, and they fold
    // into three keys. An overridden entry leaves no key behind, and the packs are not listed as
    // items themselves.
    EXPECT_EQ(3u, pak->Map.size());
}

TEST_F(PakNameSpace, OpensOnlyPackFilesDirectlyInTheFolder) {
    WritePak("sub/inner.pak", {{"inner.txt", Bytes("inner")}});
    // This makes folder.pak a directory. It is neither opened as a pack nor walked as a folder, so
    // plain.txt inside it must not turn up either.
    WritePak("folder.pak/inside.pak", {{"deep.txt", Bytes("deep")}});
    Write("folder.pak/plain.txt", "plain");
    // The extension is matched with its case, so this counts as a loose file and its text is never
    // parsed as a pack.
    Write("UPPER.PAK", "not a pack at all");
    Write(".hidden", "hidden");
    const std::shared_ptr<TPakFileManager> pak = Open();

    std::vector<std::string> keys;
    for (const auto& [key, item] : pak->Map)
        keys.push_back(key);
    // ElementsAre checks order as well as content, so the test relies on Map iterating in sorted
    // key order.
    EXPECT_THAT(keys, testing::ElementsAre(".hidden", "upper.pak"));
    EXPECT_EQ(PAK_TYPE_BINARY, pak->GetItem("upper.pak")->VarType);
}

TEST_F(PakNameSpace, SymbolicLinkBackUpTheTreeEndsTheScan) {
    Write("sub/a.txt", "a");
    // The link points from res/sub/up back to res; following it would give sub/up/sub/a.txt and so
    // on without end. A Map of one item shows that the link added nothing.
    std::filesystem::create_directory_symlink(folder.Path("res"), folder.Path("res/sub/up"));
    const std::shared_ptr<TPakFileManager> pak = Open();
    EXPECT_EQ("a", TextOf(pak->GetItem("sub/a.txt")));
    EXPECT_EQ(1u, pak->Map.size());
}

TEST_F(PakNameSpace, TakesOnlyRegularFilesAfterFollowingLinks) {
    WritePak("data.pak", {{"a.txt", Bytes("a")}});
    Write("sub/b.txt", "b");
    // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never reaches its
    // end, so a scan that read either would hang. Both kinds appear under a pack name and a loose
    // name to cover the two ways a file is taken in.
    ASSERT_EQ(::mkfifo(folder.Path("res/extra.pak").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(folder.Path("res/sub/pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.Path("res/zero.txt"));
    std::filesystem::create_symlink("/dev/zero", folder.Path("res/zero.pak"));
    std::filesystem::create_symlink(folder.Path("res/sub/b.txt"), folder.Path("res/link.txt"));
    const std::shared_ptr<TPakFileManager> pak = Open();

    std::vector<std::string> keys;
    for (const auto& [key, item] : pak->Map)
        keys.push_back(key);
    // The link to a regular file is accepted and listed under its own name, beside the file it
    // points to.
    EXPECT_THAT(keys, testing::ElementsAre("a.txt", "link.txt", "sub/b.txt"));
    EXPECT_EQ("b", TextOf(pak->GetItem("link.txt")));
}

TEST_F(PakNameSpace, DamagedPackIsAFatalErrorNamingIt) {
    WritePak("data.pak", {{"a.txt", Bytes("a")}});
    Write("broken.pak", "!PAK but nothing after it");
    // A try block is used because the message has to be inspected: it must name broken.pak
    // although the sound data.pak lies next to it. ADD_FAILURE is reached only when Open() returns
    // normally.
    try {
        Open();
        ADD_FAILURE() << "opened";
    } catch (const TRunTimeError& error) {
        EXPECT_THAT(error.what(), HasSubstr("/broken.pak"));
    }
}

TEST_F(PakNameSpace, MissingItemsAndFoldersGiveEmptyResults) {
    // The folder is never created, yet Create still returns a usable manager with an empty Map.
    const std::shared_ptr<TPakFileManager> pak = TPakFileManager::Create(folder.Path("absent"), ".pak");
    EXPECT_TRUE(pak->Map.empty());
    EXPECT_EQ(nullptr, pak->GetItem("x.png"));
    // GetBinary differs from the getters that return null: a miss gives a real, empty buffer, so a
    // caller may dereference it unchecked. The text getters likewise give an empty string.
    ASSERT_NE(nullptr, pak->GetBinary("x.png"));
    EXPECT_TRUE(pak->GetBinary("x.png")->empty());
    EXPECT_EQ("", pak->GetText("x.txt"));
    EXPECT_EQ("", pak->GetString("x.txt"));
    EXPECT_EQ(nullptr, pak->GetBank("x.dat"));
    EXPECT_EQ(nullptr, pak->GetStream("x.dat"));
    EXPECT_EQ(nullptr, pak->GetPixmap("x.png"));
    EXPECT_EQ(nullptr, pak->GetImage("x.png", -1));
    EXPECT_EQ(nullptr, pak->GetAnimImage("x.png", 1, 1, 0, 1, -1));
    EXPECT_EQ(nullptr, pak->GetImageFont("calibri.ttf", 18, platform::kSmoothFontStyle));
    EXPECT_EQ(nullptr, pak->GetSound("x.wav", 0));
    EXPECT_EQ(nullptr, pak->GetAudioSample("x.wav"));
}

// The length comes from the array type, so zero bytes inside the picture do not cut the string
// short.
template <std::size_t N> std::string BytesOf(const std::uint8_t (&bytes)[N]) {
    return {reinterpret_cast<const char*>(bytes), N};
}

TEST_F(PakNameSpace, ItemsDecodeAsTheCallerAsks) {
    std::ifstream fontFile(kCarlitoPath, std::ios::binary);
    const std::string font{std::istreambuf_iterator<char>(fontFile), std::istreambuf_iterator<char>()};
    // A file that cannot be opened reads as an empty string, so this stops the test with a clear
    // reason before the font checks fail obscurely.
    ASSERT_FALSE(font.empty()) << "the game's font is installed by tools/install-deps: " << kCarlitoPath;
    // words.txt is "hi" in UTF-16 behind a little-endian byte order mark, and latin.dat ends in a
    // lone E9, which is é in Latin-1 but not valid UTF-8. Strings with zero bytes are given
    // explicit lengths, since a plain literal would end at the first one.
    WritePak("data.pak", {{"calibri.ttf", Bytes(font)},
                          {"grey.png", Bytes(BytesOf(samples::kGreyPng))},
                          {"tone.wav", audio_test::MakeWav({})},
                          {"words.txt", Bytes(std::string("\xFF\xFEh\0i\0", 6))},
                          {"latin.dat", Bytes("caf\xE9")},
                          {"ints.bin", Bytes(std::string("\x01\x02\0\0", 4))}});
    // Set before any image is loaded: the picture is 2 pixels wide, so its handle is expected at 2
    // / 2 = 1.
    platform::SetAutoMidHandle(true);
    const std::shared_ptr<TPakFileManager> pak = Open();

    const std::shared_ptr<platform::Image> image = pak->GetImage("GREY.PNG", -1);
    ASSERT_TRUE(image);
    EXPECT_EQ(2, image->Width());
    EXPECT_EQ(platform::kImageAutoFlags, image->Flags());
    EXPECT_FLOAT_EQ(1.0f, image->HandleX());
    const std::shared_ptr<platform::Image> cell =
        pak->GetAnimImage("grey.png", 1, 1, 1, 1, platform::kImageFiltered);
    ASSERT_TRUE(cell);
    EXPECT_EQ(1, cell->Frames());
    EXPECT_EQ(10, platform::RedOf(cell->FramePixmap(0).ReadPixel(0, 0)));
    ASSERT_TRUE(pak->GetPixmap("grey.png"));

    const std::shared_ptr<platform::TrueTypeFont> calibri =
        pak->GetImageFont("calibri.ttf", 18, platform::kSmoothFontStyle);
    ASSERT_TRUE(calibri);
    EXPECT_EQ(18, calibri->PixelSize());
    EXPECT_TRUE(pak->GetSound("tone.wav", 0));
    ASSERT_TRUE(pak->GetAudioSample("tone.wav"));
    EXPECT_EQ(8000, pak->GetAudioSample("tone.wav")->sampleRate);

    EXPECT_EQ("hi", pak->GetText("words.txt"));
    EXPECT_EQ("hi", pak->GetString("words.txt"));
    EXPECT_EQ("caf\xC3\xA9", pak->GetItem("latin.dat")->GetString());
    // The bytes 01 02 00 00 are read with the lowest first, giving 0x0201.
    EXPECT_EQ(0x0201, pak->GetStream("ints.bin")->ReadInt());
    // This compares pointers, so GetBinary must share the item's own buffer and not hand out a
    // copy.
    EXPECT_EQ(pak->GetItem("ints.bin")->Data, pak->GetBinary("ints.bin"));
    EXPECT_EQ(4, pak->GetBank("ints.bin")->Size());

    // An item that exists but holds the wrong kind of data gives null, just like a missing one,
    // and throws nothing.
    EXPECT_EQ(nullptr, pak->GetImage("tone.wav", -1));
    EXPECT_EQ(nullptr, pak->GetImageFont("grey.png", 18, platform::kSmoothFontStyle));
    EXPECT_EQ(nullptr, pak->GetSound("grey.png", 0));
}

} // namespace
