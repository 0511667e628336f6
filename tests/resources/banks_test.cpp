/*
 * Checks the image and sound banks, the picture records they hold, and the helpers that turn a
 * file argument into a path and an entry name. The fixture puts fresh banks behind images() and
 * sounds() and points them at folders taken from gameHost, so a test writes its files first and
 * then loads them through these shared banks. Entries are kept under upper-cased names, which is
 * why lookups in another spelling succeed. Failures arrive as fatal messages caught by
 * FatalMessage, until ShowErrors() is set to 0 and a missed lookup just gives an empty result.
 */
#include "resources/bank_files.hpp"
#include "resources/game_image.hpp"
#include "resources/image_bank.hpp"
#include "resources/sound_bank.hpp"

#include "platform/image.hpp"
#include "resources/resource_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// The banks over the fixture's image and sound folders.
class Banks : public ResourceFixture {
protected:
    // The paths must be set before the first Load, because a file name is appended straight to the
    // bank's path.
    Banks() {
        images() = std::make_unique<TImageBank>();
        images()->SetPath(gameHost->DataPrefix + "data/graphics");
        sounds() = std::make_unique<TSoundBank>();
        sounds()->SetPath(gameHost->SoundPath);
    }
};

// The frames lie side by side in one row, so w and h are the size of a single frame: Picture(10,
// 10, 3) makes a pixmap of 30 x 10.
std::shared_ptr<platform::Image> Picture(const int w, const int h, const int frames = 1) {
    return platform::Image::Create(platform::Pixmap(w * frames, h), frames, -1);
}

} // namespace

TEST(BankFiles, FileArgumentsGetTheDefaultExtensionOnlyWithoutOneOfTheirOwn) {
    const struct {
        const char* file;
        const char* path;
        const char* name;
    } cases[] = {
        {"blackback", "g/blackback.png", "BLACKBACK"},
        {"title.screen", "g/title.screen", "TITLE"},
        {"shoot.ogg", "g/shoot.ogg", "SHOOT"},
        {"sub.dir/pic", "g/sub.dir/pic.png", "PIC"},
        {"Sub/Dotted.Name.png", "g/Sub/Dotted.Name.png", "DOTTED.NAME"},
    };
    // Only a dot in the last part of the path counts as an extension, so "sub.dir/pic" still gets
    // ".png". The name drops the folders and the last extension only, which leaves DOTTED.NAME.
    for (const auto& c : cases) {
        EXPECT_EQ(vlBankFilePath("g/", c.file, ".png"), c.path) << c.file;
        EXPECT_EQ(vlBankNameOfFile(vlBankFilePath("g/", c.file, ".png")), c.name) << c.file;
    }
}

TEST(GameImage, SizesHandlesAndMemoryFollowThePicture) {
    // This is global drawing state. It must be reset right after the record is made, or the
    // pictures created further down would be mid-handled too.
    platform::SetAutoMidHandle(true);
    const auto record = TGameImage::CreateFromImage(Picture(101, 51), "Odd", 0);
    platform::ResetDrawState();
    EXPECT_EQ(record->name, "Odd");
    // The halves are whole numbers, 101 / 2 = 50 and 51 / 2 = 25, while the handle set by
    // MidHandle below keeps the fraction.
    EXPECT_EQ(record->w2, 50.0f);
    EXPECT_EQ(record->h2, 25.0f);
    // Made mid-handled by the drawing layer, moved back to the corner by the record.
    EXPECT_EQ(record->image->HandleX(), 0.0f);
    EXPECT_EQ(record->midhandled, 0);
    record->MidHandle(1);
    EXPECT_EQ(record->image->HandleX(), 50.5f);
    EXPECT_EQ(record->image->HandleY(), 25.5f);

    // Four bytes a pixel: 64 * 32 * 4 = 8192. CalcVRAM first rounds both sides up to a power of
    // two, so 100 x 60 counts as 128 * 64 * 4 = 32768. Frames are added up: 10 * 10 * 4 * 3 =
    // 1200.
    EXPECT_EQ(TGameImage::CreateFromImage(Picture(64, 32), "", 0)->CalcRAM(), 8192);
    EXPECT_EQ(TGameImage::CreateFromImage(Picture(100, 60), "", 0)->CalcVRAM(), 32768);
    EXPECT_EQ(TGameImage::CreateFromImage(Picture(10, 10, 3), "", 0)->CalcRAM(), 1200);
    TImageBank bank;
    bank.Insert("A", TGameImage::CreateFromImage(Picture(25, 10), "A", 0)); // 1000 bytes each
    bank.Insert("B", TGameImage::CreateFromImage(Picture(25, 10), "B", 0));
    // The bank adds the bytes before it divides: 2000 / 1024 gives 1, while rounding each picture
    // down first would give 0.
    EXPECT_EQ(bank.CalcRAM(), 1);
}

TEST_F(Banks, ImageBankLoadsFilesUnderTheirNamesAndReplacesEntries) {
    WritePng("data/graphics/blackback.png", 4, 2);
    WritePng("data/graphics/title.screen", 6, 2);
    images()->Load("blackback", "", -1, 1);
    images()->Load("title.screen", "", -1, 0);
    // One file loaded under a second name makes a separate entry, hence the count of 3.
    images()->Load("blackback", "Other", -1, 1);
    EXPECT_EQ(images()->Count(), 3u);
    const auto title = images()->Find("Title");
    EXPECT_EQ(title->w, 6);
    EXPECT_EQ(title->midhandled, 0);
    EXPECT_EQ(images()->Find("OTHER")->name, "OTHER");

    WritePng("data/graphics/blackback.png", 8, 2);
    // Keeps hold of the old record, so that the comparison below can tell a new record from one
    // changed in place.
    const auto first = images()->Find("blackback");
    images()->Load("blackback", "", -1, 1);
    EXPECT_EQ(images()->Count(), 3u);
    for (const char* name : {"blackback", "BlackBack", "BLACKBACK"}) {
        EXPECT_EQ(images()->Find(name), images()->Find("blackback"));
    }
    EXPECT_NE(images()->Find("blackback"), first);
    EXPECT_EQ(images()->Find("blackback")->w, 8);
    EXPECT_EQ(images()->Find("blackback")->image->HandleX(), 4.0f);
    EXPECT_EQ(images()->FindTImage("blackback"), images()->Find("blackback")->image);
}

TEST_F(Banks, SoundBankLoadsWithPitchAndVolume) {
    WriteWav("data/sound/buttonmo.wav");
    // The file exists only under this extension, so the load fails if ".wav" is appended to a name
    // that has one.
    WriteWav("data/sound/shoot.ogg");
    sounds()->Load("buttonmo", 1.0f, 1.0f, "", 0);
    sounds()->Load("shoot.ogg", 0.5f, 0.25f, "", 0);
    sounds()->Load("shoot.ogg", 1.0f, 1.0f, "Bang", 0);
    EXPECT_EQ(sounds()->Count(), 3u);
    EXPECT_TRUE(sounds()->Find("buttonMO")->sound);
    EXPECT_EQ(sounds()->Find("Shoot")->pitch, 0.5f);
    EXPECT_EQ(sounds()->Find("shoot")->volume, 0.25f);
    EXPECT_EQ(sounds()->Find("bang")->name, "BANG");
    EXPECT_FALSE(sounds()->Map::Find("shoot")); // the map's own lookup takes the key as it stands
    EXPECT_TRUE(sounds()->Map::Find("SHOOT"));
}

TEST_F(Banks, MissesAndFailedLoadsAreFatalWithTheirMessages) {
    const struct {
        const char* what;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"image lookup", [] { images()->Find("levelBack"); },
         "Image 'LEVELBACK' was Not found in the ImageBank"},
        {"sound lookup", [] { sounds()->Find("Shoot"); }, "Sound 'SHOOT' was not found in the SoundBank"},
        {"picture file", [] { images()->Load("missing", "", -1, 1); },
         "Error loading bitmap " + images()->Path + "missing.png"},
        {"sound file", [] { sounds()->Load("buttonmo", 1.0f, 1.0f, "", 0); },
         "Error loading sample " + gameHost->SoundPath + "buttonmo.wav"},
        {"picture a pack could not give", [] { AddToImageBank(nullptr, "gamescreen1", 1, nullptr); },
         "Error loading bitmap gamescreen1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FatalMessage(c.call), c.message) << c.what;
    }
    EXPECT_EQ(images()->Count(), 0u);
    EXPECT_EQ(sounds()->Count(), 0u);
    // FindTImage reports a miss by an empty result even while errors are shown, unlike Find.
    EXPECT_FALSE(images()->FindTImage("levelBack"));

    // The switch is shared by the whole test program, so it has to go back to 1 at the end.
    ShowErrors() = 0;
    EXPECT_FALSE(images()->Find("levelBack"));
    EXPECT_FALSE(sounds()->Find("Shoot"));
    ShowErrors() = 1;
}

TEST_F(Banks, AddToImageBankFilesAPictureUnderItsUpperCasedName) {
    TImageBank other;
    // A null bank stands for the shared one behind images(). A picture given to another bank must
    // not turn up there.
    AddToImageBank(Picture(4, 2), "gamescreen1", 1, nullptr);
    AddToImageBank(Picture(4, 2), "particle1", 0, &other);
    const auto entry = images()->Find("GAMESCREEN1");
    EXPECT_EQ(entry->name, "GAMESCREEN1");
    EXPECT_EQ(entry->w, 4);
    EXPECT_EQ(entry->image->HandleX(), 2.0f);
    EXPECT_TRUE(other.Find("PARTICLE1"));
    EXPECT_FALSE(images()->Contains("PARTICLE1"));
}
