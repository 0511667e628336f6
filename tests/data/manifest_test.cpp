/*
 * Compares the manifest with the application folder that the data build filled, from both sides:
 * listed files must be present and usable, and files in the resource folder must be listed. The
 * fixture parses the manifest anew for each test and skips when there is no data folder.
 * EntryChecker picks the checks for a file by its kind, and the remaining tests look at relations
 * between files, such as equal sizes and names looked up inside text files. A missing file fails
 * the first test when it is marked as shipped, so the other tests can pass over files they cannot
 * load.
 */
#include "data/data_file_keys.hpp"
#include "data/data_manifest.hpp"
#include "data/font_description.hpp"
#include "pakfile/pakfile.hpp"
#include "pakfile/pakitem.hpp"

#include "platform/audio_decode.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/image_file.hpp"
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

using data_test::DataManifest;
using data_test::EntryStatus;
using data_test::ManifestEntry;
using platform::Pixmap;

namespace {

const std::string kGameDir = GLASSFALL_GAME_DIR;
const std::string kManifestPath = std::string(GLASSFALL_SOURCE_DIR) + "/assets/manifest.txt";

std::string GamePath(const std::string& path) {
    return kGameDir + "/" + path;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    // A file that cannot be read gives the same empty result as an empty file, so the caller's own
    // check on the bytes reports it.
    return platform::ReadFileBytes(GamePath(path)).value_or(std::vector<std::uint8_t>());
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The length test must come first, since the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool StartsWithBytes(const std::vector<std::uint8_t>& bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

std::string SizeText(const Pixmap& pixmap) {
    return std::to_string(pixmap.Width()) + "x" + std::to_string(pixmap.Height());
}

// Whether every row of column x from `from` to `to` rows below the picture's middle is at least `least`
// opaque.
bool OpaqueDownColumn(const Pixmap& pixmap, const int x, const int from, const int to, const int least) {
    // The middle is rounded down, and a row outside the picture counts as not opaque. For the
    // range -50 to 76 a picture therefore needs at least 153 rows: with 152 the middle is 76, and
    // row 152 no longer exists.
    const int middle = pixmap.Height() / 2;
    for (int y = middle + from; y <= middle + to; ++y) {
        if (y < 0 || y >= pixmap.Height() || platform::AlphaOf(pixmap.ReadPixel(x, y)) < least)
            return false;
    }
    return true;
}

// How many rows, from the first to the last, show anything of the picture.
int VisibleHeight(const Pixmap& pixmap) {
    // These start values make the first visible row set both ends. With no visible row they stay
    // as they are and the result is minus the height, for example -100 for 100 rows.
    int first = pixmap.Height();
    int last = -1;
    for (int y = 0; y < pixmap.Height(); ++y) {
        for (int x = 0; x < pixmap.Width(); ++x) {
            // An opacity of 4 or less counts as nothing. One pixel above that is enough for the
            // row, so the rest of it is not read.
            if (platform::AlphaOf(pixmap.ReadPixel(x, y)) > 4) {
                first = std::min(first, y);
                last = y;
                break;
            }
        }
    }
    return last - first + 1;
}

// The level frames stand in rows 143 pixels apart on the level list; they need a gap between them.
constexpr int kLevelListRowGap = 143;
// The deadlock draws the frame centred on the screen, its title 50 above the middle and its two buttons
// (32 high, 10 apart) from the middle down to 74 below it.
constexpr int kDeadlockTitleRise = 50;
// Two buttons of 32 and the gap of 10 between them: 32 + 10 + 32 = 74.
constexpr int kDeadlockButtonsEnd = 74;
constexpr int kDeadlockButtonHalfWidth = 63;

bool HoldsTheDeadlockPanel(const Pixmap& p) {
    const int middle = p.Width() / 2;
    // Three columns stand for the whole panel, its centre and the buttons' outer sides. A hole
    // between these columns would not be noticed.
    for (const int x : {middle - kDeadlockButtonHalfWidth, middle, middle + kDeadlockButtonHalfWidth}) {
        // The check runs two rows past the buttons, from 50 above the middle to 76 below it, which
        // is 127 rows. Half opacity, 128 of 255, is enough.
        if (!OpaqueDownColumn(p, x, -kDeadlockTitleRise, kDeadlockButtonsEnd + 2, 128))
            return false;
    }
    // Together with the columns above, this leaves 127 to 142 visible rows. The picture itself
    // must have at least 153, so a passing one has nearly transparent rows at its top or bottom.
    return VisibleHeight(p) < kLevelListRowGap;
}

// Rules of single pictures that the screens' layout depends on.
struct PictureRule {
    // Compared with the manifest path as a whole, so it must be spelled exactly as it is there.
    // The text in what completes a message that begins "must be".
    const char* path;
    const char* what;
    std::function<bool(const Pixmap&)> holds;
};

// A rule runs only when a listed picture with its path has been decoded. If a picture is renamed
// in the manifest but not here, its rule no longer applies and no test fails for that reason.
const PictureRule kPictureRules[] = {
    {"data/graphics/pointer.png", "at least 21 x 26, so the pointer trail's random ranges stay ordered",
     [](const Pixmap& p) { return p.Width() >= 21 && p.Height() >= 26; }},
    {"data/graphics/slider.png", "wider than the slider's two 22-pixel end margins",
     [](const Pixmap& p) { return p.Width() > 44; }},
    {"data/graphics/loadingbar.png", "as wide as a multiple of the 15 loading steps",
     [](const Pixmap& p) { return p.Width() % 15 == 0; }},
    {"data/graphics/levelback.png",
     "a panel behind the deadlock's title and both its buttons, and shorter than the level list's rows",
     HoldsTheDeadlockPanel},
    {"data/graphics/levelhighlight.png", "shorter than the level list's rows",
     [](const Pixmap& p) { return VisibleHeight(p) < kLevelListRowGap; }},
    {"data/graphics/masklevelwall.png", "opaque black in every pixel, the only colour that marks wall",
     [](const Pixmap& p) {
         for (int y = 0; y < p.Height(); ++y) {
             for (int x = 0; x < p.Width(); ++x) {
                 if (p.ReadPixel(x, y) != platform::Argb(255, 0, 0, 0))
                     return false;
             }
         }
         return p.HasAlpha();
     }},
};

bool HoldsMaskColour(const Pixmap& pixmap) {
    for (int y = 0; y < pixmap.Height(); ++y) {
        for (int x = 0; x < pixmap.Width(); ++x) {
            // The opacity is masked off, so a pixel of this colour counts however transparent it
            // is.
            if ((pixmap.ReadPixel(x, y) & 0xFFFFFF) == 0xFA5FE1)
                return true;
        }
    }
    return false;
}

// The highest opacity along the outermost rows and columns of a picture.
int MostEdgeAlpha(const Pixmap& pixmap) {
    // The corners are read by both loops, which does not change a maximum. With no rows and no
    // columns neither loop runs and the result is 0.
    const int right = pixmap.Width() - 1;
    const int bottom = pixmap.Height() - 1;
    int most = 0;
    for (int x = 0; x <= right; ++x)
        most = std::max({most, platform::AlphaOf(pixmap.ReadPixel(x, 0)),
                         platform::AlphaOf(pixmap.ReadPixel(x, bottom))});
    for (int y = 0; y <= bottom; ++y)
        most = std::max(
            {most, platform::AlphaOf(pixmap.ReadPixel(0, y)), platform::AlphaOf(pixmap.ReadPixel(right, y))});
    return most;
}

// Checks one shipped file by its kind; each check reports through gtest with the file's name in scope.
class EntryChecker {
public:
    // Kinds without a branch of their own, such as "text" and a loose "truetype" file, are only
    // required not to be empty.
    void Check(const ManifestEntry& entry) {
        SCOPED_TRACE(entry.path);
        if (entry.kind == "picture")
            CheckPicture(entry);
        else if (entry.kind == "font")
            CheckFont(entry);
        else if (entry.kind == "effect")
            CheckSound(entry, 1);
        else if (entry.kind == "music")
            CheckSound(entry, 2);
        else if (entry.kind == "pack")
            EXPECT_TRUE(TPakFile::Create(GamePath(entry.path))) << "not a resource pack";
        else
            EXPECT_FALSE(ReadBytes(entry.path).empty()) << "empty";
    }

    // An item of the resource pack, read through the game's own pack reader.
    void CheckPackItem(const ManifestEntry& entry, const TPakFile& pack) {
        SCOPED_TRACE(entry.path);
        // The pack's name is lower-cased but the manifest's is not, so pack items must be listed
        // in lower case to be found.
        const auto item = std::find_if(pack.Items.begin(), pack.Items.end(), [&](const auto& candidate) {
            return platform::AsciiLower(candidate->Name) == entry.PackItemName();
        });
        // A failed assertion leaves this function, so the iterator is not dereferenced below when
        // it is at the end. The calling test goes on with its next entry.
        ASSERT_NE(item, pack.Items.end()) << "not in the pack";
        const std::vector<std::uint8_t>& bytes = *(*item)->Data;
        // For any other kind, being in the pack is the whole check.
        if (entry.kind == "picture") {
            CheckPictureBytes(entry, bytes);
        } else if (entry.kind == "truetype") {
            EXPECT_TRUE(platform::LoadTrueTypeFont(bytes, 18)) << "does not open as a TrueType face";
        }
    }

private:
    void CheckPicture(const ManifestEntry& entry) { CheckPictureBytes(entry, ReadBytes(entry.path)); }

    void CheckPictureBytes(const ManifestEntry& entry, const std::vector<std::uint8_t>& bytes) {
        const std::optional<Pixmap> pixmap = platform::DecodePixmap(bytes);
        ASSERT_TRUE(pixmap) << "does not decode";
        // The mask colour turns transparent in every picture without alpha of its own.
        if (platform::SniffImageFormat(bytes) == platform::ImageFormat::Png) {
            EXPECT_TRUE(pixmap->HasAlpha()) << "a PNG must carry alpha";
        } else {
            EXPECT_FALSE(HoldsMaskColour(*pixmap)) << "holds the mask colour";
        }
        // The detail of a picture is its size written like "640x480". It is compared as text, so a
        // capital X or a leading zero would fail. Without a detail any size is accepted.
        if (!entry.detail.empty()) {
            EXPECT_EQ(SizeText(*pixmap), entry.detail);
        }
        for (const PictureRule& rule : kPictureRules) {
            if (entry.path == rule.path) {
                EXPECT_TRUE(rule.holds(*pixmap)) << "must be " << rule.what;
            }
        }
    }

    void CheckFont(const ManifestEntry& entry) {
        // The last four characters are taken to be the extension, so "a.fnt" leads to the page
        // picture "a.bin" beside it. The page needs no manifest entry for this check.
        const std::string pagePath = entry.path.substr(0, entry.path.size() - 4) + ".bin";
        const std::optional<Pixmap> page = platform::DecodePixmap(ReadBytes(pagePath));
        ASSERT_TRUE(page) << pagePath << " does not decode";
        const data_test::FontDescription font = data_test::ReadFontDescription(ReadBytes(entry.path));
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the problems themselves.
        EXPECT_EQ(font.problems, std::vector<std::string>());
        // A description that lacks the size reads as 0 and fails here as well.
        EXPECT_EQ(font.pageWidth, page->Width());
        EXPECT_EQ(font.pageHeight, page->Height());
        for (const auto& [code, glyph] : font.glyphs) {
            // The far edges may touch the page's border: on a page 256 wide, x 250 with width 6
            // fits, and x 251 with width 6 does not.
            const bool inside = glyph.x >= 0 && glyph.y >= 0 && glyph.x + glyph.width <= page->Width() &&
                                glyph.y + glyph.height <= page->Height();
            EXPECT_TRUE(inside) << "character " << code << " lies outside its page";
        }
        for (const char32_t code : RequiredCodes(entry.detail))
            EXPECT_TRUE(font.glyphs.count(int(code))) << "lacks character " << unsigned(code);
        // The font's line height is measured on these letters; with fewer than two it divides by zero.
        for (const char letter : std::string("ABCXYZ"))
            EXPECT_GT(font.glyphs.count(letter) ? font.glyphs.at(letter).height : 0, 0) << letter;
        // An absent space counts as an advance of 0 and fails in the same way, and at() is reached
        // only when the glyph exists.
        EXPECT_GT(font.glyphs.count(' ') ? font.glyphs.at(' ').xAdvance : 0, 0) << "the space must advance";
    }

    // Reads a font's detail as codes and ranges separated by commas, both ends included:
    // "32-126,160" gives 95 codes and one more, 96 together. An empty detail asks for none, and a
    // range whose end lies below its start adds none. Text that does not start with a number makes
    // stoul throw.
    static std::vector<char32_t> RequiredCodes(const std::string& ranges) {
        std::vector<char32_t> codes;
        std::istringstream stream(ranges);
        for (std::string item; std::getline(stream, item, ',');) {
            const std::size_t dash = item.find('-');
            // Without a dash the position is npos, and the cut then takes the whole item.
            const auto first = static_cast<char32_t>(std::stoul(item.substr(0, dash)));
            const auto last =
                dash == std::string::npos ? first : static_cast<char32_t>(std::stoul(item.substr(dash + 1)));
            for (char32_t code = first; code <= last; ++code)
                codes.push_back(code);
        }
        return codes;
    }

    // The caller passes 1 channel for effects and 2 for music. The checks on name and leading
    // bytes do not stop the function, so one run can report them together with a failed decode.
    void CheckSound(const ManifestEntry& entry, int channels) {
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path);
        const bool wav = EndsWith(entry.path, ".wav");
        EXPECT_TRUE(wav || EndsWith(entry.path, ".ogg")) << "sounds are WAV or Ogg Vorbis";
        // A file with neither extension is held to the Ogg signature, since wav is false for it.
        EXPECT_TRUE(StartsWithBytes(bytes, wav ? "RIFF" : "OggS")) << "content does not match the extension";
        const std::optional<platform::SoundData> sound = platform::DecodeSound(bytes);
        ASSERT_TRUE(sound) << "does not decode";
        EXPECT_EQ(sound->channels, channels);
        EXPECT_EQ(sound->sampleRate, 44100);
        EXPECT_GT(sound->Frames(), 0);
    }
};

// The manifest against the application folder the data build assembled.
class DataManifestTest : public ::testing::Test {
protected:
    // When this skips or a fatal check fails, gtest does not run the test's body, so the tests can
    // rely on a parsed manifest.
    void SetUp() override {
        if (platform::GetFileType(GamePath("data")) != platform::FileType::Folder)
            GTEST_SKIP() << "no data in " << kGameDir << ": run the data build (make game) first";
        const std::optional<std::string> text = platform::LoadText(kManifestPath);
        ASSERT_TRUE(text) << "cannot read " << kManifestPath;
        manifest_ = data_test::ParseManifest(*text);
    }

    static bool Present(const ManifestEntry& entry) { return platform::FileExists(GamePath(entry.path)); }

    // Returns nothing both for a path the manifest does not list and for a listed file that is not
    // on disk. Callers then leave out the checks on its contents.
    std::optional<std::string> LoadGameText(const std::string& path) const {
        const ManifestEntry* entry = manifest_.Find(path);
        if (!entry || !Present(*entry))
            return std::nullopt;
        return platform::LoadText(GamePath(path));
    }

    DataManifest manifest_;
};

TEST_F(DataManifestTest, EveryShippedFileIsThereAndDecodesWithTheGamesLoaders) {
    EntryChecker checker;
    // Opened once and shared by the pack entries. The result is null when no pack could be opened,
    // and then just the items marked as shipped fail.
    const std::shared_ptr<TPakFile> pack = TPakFile::Create(GamePath("data/resources/data.pak"));
    for (const ManifestEntry& entry : manifest_.files) {
        if (entry.InPack()) {
            if (pack)
                checker.CheckPackItem(entry, *pack);
            else
                EXPECT_NE(entry.status, EntryStatus::Shipped) << entry.path << " is missing";
            // Pack items must not reach the test below, which looks for a file on disk under the
            // whole path, including the part after the colon.
            continue;
        }
        if (Present(entry)) {
            checker.Check(entry);
        } else {
            // Files still to come and optional ones may be absent, but when present they have
            // passed through the same checks as shipped ones.
            EXPECT_NE(entry.status, EntryStatus::Shipped) << entry.path << " is missing";
        }
    }
}

TEST_F(DataManifestTest, PicturesThatTakeEachOthersPlaceShareOneSize) {
    // A copy, because the pairs found below are added to the groups written in the manifest.
    std::vector<std::vector<std::string>> groups = manifest_.sameSize;
    // A button's mouse-over picture is drawn in its place.
    for (const ManifestEntry& entry : manifest_.files) {
        // "mo.png" has six characters, so "data/menus/playmo.png" is paired with
        // "data/menus/play.png".
        if (entry.path.rfind("data/menus/", 0) == 0 && EndsWith(entry.path, "mo.png"))
            groups.push_back({entry.path.substr(0, entry.path.size() - 6) + ".png", entry.path});
    }
    for (const std::vector<std::string>& group : groups) {
        // Holds the pictures that could be loaded. A group with fewer than two of them has nothing
        // to compare and passes.
        std::map<std::string, std::string> sizes;
        for (const std::string& path : group) {
            if (const auto pixmap = platform::LoadPixmapFile(GamePath(path)))
                sizes[path] = SizeText(*pixmap);
        }
        // The reference is the first path in alphabetical order, not the first in the group. With
        // an empty map the loop does not run, so begin() is not dereferenced.
        for (const auto& [path, size] : sizes)
            EXPECT_EQ(size, sizes.begin()->second) << path << " against " << sizes.begin()->first;
    }
}

// A button grows under the pointer, so a glow still visible at its picture's edge shows as a hard rim.
TEST_F(DataManifestTest, MouseOverGlowsFadeOutInsideTheirPictures) {
    // The same limit as in VisibleHeight, where an opacity of 4 of 255 still counts as unseen.
    constexpr int kMostEdgeAlpha = 4;
    for (const ManifestEntry& entry : manifest_.files) {
        if (entry.path.rfind("data/menus/", 0) != 0 || !EndsWith(entry.path, "mo.png"))
            continue;
        const std::optional<Pixmap> pixmap = platform::LoadPixmapFile(GamePath(entry.path));
        if (!pixmap)
            continue;
        EXPECT_LE(MostEdgeAlpha(*pixmap), kMostEdgeAlpha) << entry.path;
    }
}

TEST_F(DataManifestTest, NamesTheCodeAsksForArePresent) {
    if (const auto imdb = LoadGameText("data/resources/imdb.ini")) {
        const std::set<std::string> entries = data_test::ImageDatabaseEntries(*imdb);
        for (const std::string& name : manifest_.imageNames)
            EXPECT_TRUE(entries.count(platform::AsciiLower(name))) << "image database lacks " << name;
        // The opposite direction: a picture named by the database must be listed in the manifest.
        // The entries are in lower case and Find matches exactly, so these paths must be listed in
        // lower case.
        for (const std::string& file : entries)
            EXPECT_TRUE(manifest_.Find("data/graphics/" + file))
                << file << " of the image database is not listed";
    }
    if (const auto gameText = LoadGameText("data/text/gametext.txt")) {
        const data_test::TextTableKeys table = data_test::ReadTextTableKeys(*gameText);
        // Reading stops at the malformed block, so keys that come after it are reported as lacking
        // too. Mend this failure before trusting those.
        EXPECT_EQ(table.malformedLine, 0) << "the text table has a malformed block at that line";
        for (const std::string& key : manifest_.textKeys)
            EXPECT_TRUE(table.keys.count(platform::AsciiUpper(key))) << "text table lacks " << key;
    }
    if (const auto globals = LoadGameText("data/resources/globals.ini")) {
        for (const data_test::TuningKey& key : manifest_.tuningKeys) {
            // The key must stand in its own section: one listed as int is not satisfied by a float
            // of the same name.
            EXPECT_TRUE(data_test::TuningKeys(*globals, key.section).count(platform::AsciiUpper(key.key)))
                << "tuning file lacks " << key.section << " " << key.key;
        }
    }
}

// The game reads every file of its resource folder into memory, takes loose files over the pack's items
// and opens every other pack there: nothing may lie there that is not listed.
TEST_F(DataManifestTest, TheResourceFolderHoldsOnlyListedFiles) {
    // Folders still to be searched wait in this list, which takes the place of recursion. The
    // paths stay relative to the application folder and use "/", the form in which the manifest
    // lists them.
    std::vector<std::string> pending = {"data/resources"};
    while (!pending.empty()) {
        const std::string folder = pending.back();
        pending.pop_back();
        for (const std::string& name :
             platform::ListFolder(GamePath(folder)).value_or(std::vector<std::string>())) {
            const std::string path = folder + "/" + name;
            if (platform::GetFileType(GamePath(path)) == platform::FileType::Folder) {
                pending.push_back(path);
            } else {
                // An entry of any status will do, so an optional file may lie here. Folders
                // themselves need no entry.
                EXPECT_TRUE(manifest_.Find(path)) << path << " is not in the manifest";
            }
        }
    }
    for (const ManifestEntry& entry : manifest_.files) {
        if (entry.InPack()) {
            // This catches what the walk above lets through: a loose file that is listed in its
            // own right but bears the name of a pack item.
            EXPECT_FALSE(platform::FileExists(GamePath("data/resources/" + entry.PackItemName())))
                << "a loose " << entry.PackItemName() << " would override the pack's item";
        }
    }
}

// A file still to come that the data build now makes belongs under [files], where its checks run; what is
// truly still to come is reported as a skip.
TEST_F(DataManifestTest, ReportsWhatIsStillToCome) {
    std::vector<std::string> toCome;
    for (const ManifestEntry& entry : manifest_.files) {
        if (entry.status != EntryStatus::StillToCome)
            continue;
        EXPECT_FALSE(Present(entry)) << entry.path << " (manifest line " << entry.line
                                     << ") is made now: list it under [files] so that it is checked";
        if (!Present(entry))
            toCome.push_back(entry.path);
    }
    // After a failure the test must not go on to the skip, so that the outcome stays a plain
    // failure.
    if (toCome.empty() || HasFailure())
        return;
    std::string list;
    for (const std::string& path : toCome)
        list += "\n  " + path;
    GTEST_SKIP() << toCome.size() << " listed files are still to come:" << list;
}

} // namespace
