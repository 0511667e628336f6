/*
 * Checks the image database: an ini file lists pictures, strips and animations, and the pictures
 * themselves are loaded only on request. Init reads the entries, then the animations, and returns
 * the code of the first pass that fails; failed lookups go into a separate record that keeps the
 * first name missed. An entry stays in the table while its picture is loaded, unloaded or
 * replaced, which lets callers hold on to it across Unload and Reload. Animations find their
 * strips through a file pattern and draw only after being loaded and started. Image sets, read
 * from a second file, load and drop entries in groups.
 */
#include "resources/imdb.hpp"

#include "gfx/animation.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"
#include "resources/resource_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An "imdb.ini" of the resource folder, with the pictures it names in the image folder.
class ImageDatabase : public ResourceFixture {
protected:
    void WriteDatabase(const std::string& text, const std::string& name = "imdb.ini") const {
        folder.Write("data/resources/" + name, text);
    }
    void WritePicture(const std::string& name, const int w = 4, const int h = 2) const {
        WritePng("data/graphics/" + name, w, h);
    }
    std::vector<std::string> FileNames(const VLIMDB& database) const {
        std::vector<std::string> names;
        for (const auto& entry : database.images) {
            // A slot can be counted and yet never filled, so the null entry is shown as "(empty)"
            // and not followed.
            names.push_back(entry ? entry->filename : "(empty)");
        }
        return names;
    }
};

// A strip entry: "animimage =" and its three layout lines.
std::string Strip(const std::string& file, const std::string& w, const std::string& h,
                  const std::string& thirdLine) {
    // The last line is passed whole so that a case can misspell its key or leave out its value.
    // Lines end in CR LF here and in LF in Animation, so files that use both helpers mix the two.
    return "animimage = " + file + "\r\nframe width = " + w + "\r\nframe height = " + h + "\r\n" + thirdLine +
           "\r\n";
}

// An animation block: the eight lines with free keys.
std::string Animation(const std::string& name, const std::string& count, const std::string& list,
                      const std::string& seconds, const std::string& cycle = "cycle = true",
                      const std::string& leave = "leave = false", const std::string& file = "s*.png",
                      const std::string& files = "1") {
    // The reader goes by the order of the lines. The two flags are passed as whole lines so that
    // cases can change their keys as well as their values.
    return "name = " + name + "\nfile = " + file + "\nframes = " + count + "\nlist = " + list +
           "\nlength = " + seconds + "\nfiles = " + files + "\n" + cycle + "\n" + leave + "\n";
}

} // namespace

TEST_F(ImageDatabase, InitGivesTheCodeOfTheFirstPassThatFails) {
    // Eight frames give the animation cases something to refer to, because an animation is refused
    // when its counted frames or its files outnumber the frames in the table.
    const std::string strip = Strip("s.png", "64", "64", "number of frames = 8");
    // The header ignores case but must match whole, so a blank after it means no images. A length
    // of 0.0004 seconds is 0.4 milliseconds, which leaves 0 whole ones and is refused. A strip and
    // a picture hold 8 + 1 = 9 frames, so a count of 9 passes and 10 does not. That limit also
    // stops a count of 2000000000 from being turned into a frame list of that size.
    const struct {
        const char* what;
        std::string text; // "" writes no file
        int result;
    } cases[] = {
        {"no file", "", VLIMDB::IMDB_ERROR_IMDBFILE_NOT_FOUND},
        {"header in capitals", "; pictures\n[Image Files]\nimage = a.png\n", VLIMDB::IMDB_OK},
        {"header with a blank after it", "[image files] \nimage = a.png\n",
         VLIMDB::IMDB_ERROR_NO_IMAGES_IN_IMDB_FILE},
        {"no header", "image = a.png\n", VLIMDB::IMDB_ERROR_NO_IMAGES_IN_IMDB_FILE},
        {"strip whose third key is not the frame count",
         "[image files]\nimage = a.png\n" + Strip("s.png", "64", "64", "frames = 8"),
         VLIMDB::IMDB_ERROR_WHILE_READING_IMAGES},
        {"strip of width 0", "[image files]\n" + Strip("s.png", "0", "64", "number of frames = 8"),
         VLIMDB::IMDB_ERROR_WHILE_READING_IMAGES},
        {"strip whose frame count is missing",
         "[image files]\n" + Strip("s.png", "64", "64", "number of frames"),
         VLIMDB::IMDB_ERROR_WHILE_READING_IMAGES},
        {"strip and animations",
         "[image files]\n" + strip + "[animations]\n" + Animation("spin", "4", "", "0.5"), VLIMDB::IMDB_OK},
        {"animation under a millisecond",
         "[image files]\n" + strip + "[animations]\n" + Animation("spin", "4", "", "0.0004"),
         VLIMDB::IMDB_ERROR_WHILE_READING_ANIMATIONS},
        {"animation without a name",
         "[image files]\n" + strip + "[animations]\n" + Animation("", "4", "", "1"),
         VLIMDB::IMDB_ERROR_WHILE_READING_ANIMATIONS},
        {"animation without frames",
         "[image files]\n" + strip + "[animations]\n" + Animation("spin", "0", "", "1"),
         VLIMDB::IMDB_ERROR_WHILE_READING_ANIMATIONS},
        {"animation of no files",
         "[image files]\n" + strip + "[animations]\n" +
             Animation("spin", "4", "", "1", "cycle = true", "leave = false", "s*.png", "0"),
         VLIMDB::IMDB_ERROR_WHILE_READING_ANIMATIONS},
        // The table holds 8 + 1 frames: a strip's and a single picture's.
        {"animation of every frame the table holds",
         "[image files]\n" + strip + "image = a.png\n[animations]\n" +
             Animation("spin", "9", "", "1", "cycle = true", "leave = false", "s*.png", "9"),
         VLIMDB::IMDB_OK},
        {"animation counting more frames than the table holds",
         "[image files]\n" + strip + "image = a.png\n[animations]\n" + Animation("spin", "10", "", "1"),
         VLIMDB::IMDB_ERROR_WHILE_READING_ANIMATIONS},
        {"animation counting two thousand million frames",
         "[image files]\n" + strip + "[animations]\n" + Animation("spin", "2000000000", "", "1"),
         VLIMDB::IMDB_ERROR_WHILE_READING_ANIMATIONS},
        {"animation of more files than the table holds frames",
         "[image files]\n" + strip + "image = a.png\n[animations]\n" +
             Animation("spin", "4", "", "1", "cycle = true", "leave = false", "s*.png", "10"),
         VLIMDB::IMDB_ERROR_WHILE_READING_ANIMATIONS},
    };
    for (const auto& c : cases) {
        // Takes away the file of the case before, so that an empty text really means no file.
        std::filesystem::remove(folder.Path("data/resources/imdb.ini"));
        if (!c.text.empty()) {
            WriteDatabase(c.text);
        }
        VLIMDB database;
        EXPECT_EQ(database.Init("imdb.ini", ""), c.result) << c.what;
        // The result codes never reach the failure record; only failed lookups do.
        EXPECT_EQ(database.HasFailed(), 0) << c.what;
    }
}

TEST_F(ImageDatabase, RejectionNamesTheLineWhereTheEntryOrAnimationBegins) {
    const std::string strip = Strip("s.png", "64", "64", "number of frames = 8");
    const struct {
        const char* what;
        std::string text;
        int result;
        int line;
    } cases[] = {
        {"read whole", "[image files]\r\n" + strip, VLIMDB::IMDB_OK, 0},
        {"strip of width 0",
         "; art\r\n[image files]\r\nimage = a.png\r\n" + Strip("s.png", "0", "1", "number of frames = 1"),
         VLIMDB::IMDB_ERROR_WHILE_READING_IMAGES, 4},
        {"animation beyond the frames held",
         "[image files]\n" + strip + "[animations]\n" + Animation("a", "1", "", "1") +
             Animation("b", "2000000000", "", "1"),
         VLIMDB::IMDB_ERROR_WHILE_READING_ANIMATIONS, 15},
    };
    for (const auto& c : cases) {
        WriteDatabase(c.text);
        VLIMDB database;
        EXPECT_EQ(database.Init("imdb.ini", ""), c.result) << c.what;
        EXPECT_EQ(database.RejectedLine(), c.line) << c.what;
    }
}

TEST_F(ImageDatabase, ReadsPictureAndStripEntriesInFileOrder) {
    // An entry line must start with "image =" in any case, so the line without the blank and the
    // indented one are skipped. File names are lower-cased and trimmed at both ends, while inner
    // blanks stay. Nothing after [end] is read, which leaves four entries.
    WriteDatabase("[image files]\r\n"
                  "IMAGE = Tiles/LevelFree.PNG\r\n"
                  "image= nokey.png\r\n"
                  "  image = indented.png\r\n"
                  "image =   inner blank.png  \r\n" +
                  Strip("Cells.png", "64", "32", "Number Of Frames = 8") +
                  "image = tiles/levelfree.png\r\n"
                  "[end]\r\n"
                  "image = after-the-end.png\r\n");
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    EXPECT_EQ(database.numImages, 4);
    EXPECT_EQ(FileNames(database), (std::vector<std::string>{"tiles/levelfree.png", "inner blank.png",
                                                             "cells.png", "tiles/levelfree.png"}));
    const auto strip = database.images[2];
    EXPECT_EQ(strip->width, 64);
    EXPECT_EQ(strip->height, 32);
    EXPECT_EQ(strip->numFrames, 8);
    // The entry points back at this very database object, so the object has to stay where it is
    // while its entries are in use.
    EXPECT_EQ(strip->imdb, &database);
    // Two entries of one name: lookups find the first.
    EXPECT_EQ(database.GetImage("TILES/LEVELFREE.png"), database.images[0]);
    EXPECT_EQ(database.Path, gameHost->ImagePath);
}

TEST_F(ImageDatabase, AnimationsHeaderWithMoreTextEndsOnlyTheReadingPass) {
    // The pass that counts entries runs on to [end] and finds two, but the reading pass stops at
    // the line beginning with [animations]. The second slot is therefore reserved and stays null.
    WriteDatabase("[image files]\nimage = a.png\n[animations] and more\nimage = b.png\n[end]\n"
                  "[animations]\n" +
                  Animation("spin", "1", "", "1"));
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    EXPECT_EQ(FileNames(database), (std::vector<std::string>{"a.png", "(empty)"}));
    // The lookup has to step over the null slot to arrive at a miss.
    EXPECT_FALSE(database.GetImage("b.png"));
    // The animation pass takes only the exact header.
    EXPECT_EQ(database.animations.size(), 1u);
}

TEST_F(ImageDatabase, ReadsAnimationBlocksWithTheirFrameListsLengthsAndFlags) {
    // A frame list takes precedence over the count: "listed" says 9 but gets its three frames, and
    // 9 is not held against the strip's 4. Without a list a count of 4 gives 0 to 3. Two blanks in
    // a row enclose an empty item, which reads as 0. Seconds become milliseconds, so 0.5 is 500. A
    // flag is 1 for lower-case "true", even with more text behind it, 0 for "false" and -1 for
    // anything else, including "True".
    const struct {
        std::string block;
        std::vector<int> frames;
        int length;
        int cycle;
        int leaveActive;
    } cases[] = {
        {Animation("listed", "9", "3 1 2", "0.5"), {3, 1, 2}, 500, 1, 0},
        {Animation("doubleblank", "1", "0  1", "2", "c = false", "l = true"), {0, 0, 1}, 2000, 0, 1},
        {Animation("counted", "4", "", "0.25", "c = True", "l = maybe"), {0, 1, 2, 3}, 250, -1, -1},
        {Animation("both", "2", "", "1", "c = true or false", "l = FALSE"), {0, 1}, 1000, 1, -1},
    };
    std::string text =
        "[image files]\n" + Strip("s1.png", "2", "2", "number of frames = 4") + "[animations]\n";
    for (const auto& c : cases) {
        text += c.block;
    }
    WriteDatabase(text + "[end]\n");
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    ASSERT_EQ(database.animations.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const VLAnimation& animation = *database.animations[i];
        EXPECT_EQ(animation.frames, cases[i].frames) << animation.name;
        // The number of frames follows the list that was built, not the count in the file.
        EXPECT_EQ(animation.numFrames, int(cases[i].frames.size())) << animation.name;
        EXPECT_EQ(animation.length, cases[i].length) << animation.name;
        EXPECT_EQ(animation.cycle, cases[i].cycle) << animation.name;
        EXPECT_EQ(animation.leaveActive, cases[i].leaveActive) << animation.name;
        EXPECT_EQ(animation.filename, "s*.png");
        EXPECT_EQ(animation.imdb, &database);
    }
    EXPECT_EQ(database.FindAnimation("LISTED"), database.animations[0]);
}

TEST_F(ImageDatabase, MissesAreRecordedOnceWithTheFirstName) {
    WriteDatabase("[image files]\nimage = levelFree.png\n");
    // Written in lower case because that is how the database keeps the file name it opens.
    WritePicture("levelfree.png");
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    EXPECT_TRUE(database.GetImage("LEVELFREE.PNG"));
    EXPECT_EQ(database.HasFailed(), 0);
    // The first miss sets the record and the failed animation lookup after it must not replace it.
    // The message keeps the spelling the caller used.
    EXPECT_FALSE(database.GetAndLoadImage("Missing.png", -1, 1));
    EXPECT_FALSE(database.FindAnimation("spin"));
    EXPECT_EQ(database.HasFailed(), 1);
    EXPECT_EQ(database.GetErrorMessage(), "GetImage: Missing.png");
    // The GetImage call above found this entry, but finding alone does not load its picture.
    EXPECT_FALSE(database.images[0]->image);
}

TEST_F(ImageDatabase, LoadsAPictureOnceAndKeepsItsFirstHandle) {
    WriteDatabase("[image files]\nimage = trophyGold.png\n");
    WritePicture("trophygold.png", 65, 20);
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    const auto entry = database.GetAndLoadImage("trophyGold.png", -1, 1);
    ASSERT_TRUE(entry && entry->image);
    const auto picture = entry->image;
    EXPECT_EQ(picture->w, 65);
    EXPECT_EQ(picture->image->HandleX(), 32.5f);
    // Half of 65 is taken as 32, so the area starts beyond 100 - 32 = 68 and 69 is the first
    // column inside.
    EXPECT_EQ(entry->IsWithinImage(69, 0, 100, 0), 1);

    // The second request finds the picture loaded, so it neither reloads it nor moves its handle.
    // It does change the entry's own tmidhandle, which is what IsWithinImage goes by.
    EXPECT_EQ(database.GetAndLoadImage("TROPHYGOLD.PNG", 0, 0), entry);
    EXPECT_EQ(entry->image, picture);
    EXPECT_EQ(picture->image->HandleX(), 32.5f);
    EXPECT_EQ(entry->tmidhandle, 0);
    EXPECT_EQ(entry->IsWithinImage(69, 1, 100, 0), 0); // now tested from the top-left corner
}

TEST(DatabaseImage, IsWithinImageIsStrictAroundItsHandle) {
    VLImage entry;
    EXPECT_EQ(entry.IsWithinImage(0, 0, 0, 0), 0); // not loaded
    // A record without a platform picture is enough, because the test needs only the size and the
    // entry's handle flag.
    entry.image = std::make_shared<TGameImage>();
    // Both edges lie outside. Mid-handled at 100 with width 65, the half is 32, so the edges are
    // 68 and 132 and columns 69 to 131 are inside. From the corner with width 10, the edges are 0
    // and 10 and columns 1 to 9 are inside.
    const struct {
        int w;
        int mid;
        int x;
        int px;
        int inside;
    } cases[] = {{65, 1, 100, 68, 0}, {65, 1, 100, 69, 1}, {65, 1, 100, 131, 1}, {65, 1, 100, 132, 0},
                 {10, 0, 0, 0, 0},    {10, 0, 0, 1, 1},    {10, 0, 0, 9, 1},     {10, 0, 0, 10, 0}};
    for (const auto& c : cases) {
        entry.image->w = c.w;
        entry.image->h = c.w;
        entry.tmidhandle = c.mid;
        // Keeps the row inside so that only the column decides: 0 is the middle of a mid-handled
        // picture but lies on the edge of one placed by its corner, where 1 is the first row
        // inside.
        const int py = c.mid ? 0 : 1;
        EXPECT_EQ(entry.IsWithinImage(c.px, py, c.x, 0), c.inside) << c.w << " " << c.px;
    }
}

TEST_F(ImageDatabase, UnloadedEntryDrawsNothingUntilItIsRequestedAgain) {
    WriteDatabase("[image files]\nimage = topmenu.png\n");
    WritePicture("topmenu.png");
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    auto& recorder = Record();
    const auto entry = database.GetAndLoadImage("topmenu.png", -1, 0);
    entry->Draw(10, 20);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].x, 10.0f);
    // Only the picture goes. The entry remains valid, and drawing or testing it does nothing, so
    // code that still holds it needs no check of its own.
    entry->Unload();
    entry->Draw(10, 20);
    EXPECT_EQ(entry->IsWithinImage(1, 1, 0, 0), 0);
    EXPECT_EQ(recorder.Calls().size(), 1u);
    // Requesting the entry again loads the picture anew, which brings the second recorded call.
    database.GetAndLoadImage("topmenu.png", -1, 0)->Draw(10, 20);
    EXPECT_EQ(recorder.Calls().size(), 2u);
}

TEST_F(ImageDatabase, ReloadRereadsStripsAndAnimationsAndReloadsLoadedPictures) {
    WriteDatabase("[image files]\nimage = a.png\nimage = b.png\n" +
                  Strip("s.png", "2", "2", "number of frames = 2") + "[animations]\n" +
                  Animation("spin", "2", "", "1"));
    WritePicture("a.png", 4, 2);
    // At 8 x 2 pixels the picture has room for four frames of 2 x 2, so it suits the layout of two
    // frames now and that of four after the reload.
    WritePicture("s.png", 8, 2);
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    const auto a = database.GetAndLoadImage("a.png", -1, 1);
    const auto b = database.GetImage("b.png");
    const auto s = database.GetAndLoadImage("s.png", -1, 1);
    // Gives the picture the frames of the strip's layout, two at this point. The reload has to
    // repeat this with the new layout, as the frame count of 4 below shows.
    s->LoadAnim("s.png");
    ASSERT_EQ(s->image->image->Frames(), 2);
    // Holding the old picture keeps it alive, so the comparison after the reload can't be fooled
    // by a new one at the same address.
    const auto oldPicture = a->image;

    // The file gains an entry, a strip changes its layout, the animation its length; a.png grows.
    WriteDatabase("[image files]\nimage = a.png\nimage = b.png\n" +
                  Strip("s.png", "2", "2", "number of frames = 4") + "image = new.png\n[animations]\n" +
                  Animation("spin", "2", "", "3"));
    WritePicture("a.png", 6, 2);
    EXPECT_EQ(database.Reload(1, 1), 1);
    // The flag must be down again after a reload, whether it succeeded or, as at the end of this
    // test, failed.
    EXPECT_EQ(database.IsReloading(), 0);
    EXPECT_NE(a->image, oldPicture);
    EXPECT_EQ(a->image->w, 6);
    EXPECT_FALSE(b->image); // never loaded, so not loaded now
    EXPECT_EQ(s->numFrames, 4);
    EXPECT_EQ(s->image->image->Frames(), 4);
    // A reload refreshes the existing slots and does not enlarge the table, so the added entry
    // can't be found until a new Init.
    EXPECT_EQ(database.images.size(), 3u);
    EXPECT_FALSE(database.GetImage("new.png"));
    EXPECT_EQ(database.animations[0]->length, 3000);
    EXPECT_EQ(database.animations[0]->wasUpdated, 1);

    // The file loses entries: the recount limits the lookups; a failed re-read reloads nothing.
    WriteDatabase("[image files]\nimage = a.png\n");
    EXPECT_EQ(database.Reload(1, 0), 1);
    // The lookups stop at this count, so b.png is no longer found even though the test still holds
    // its entry.
    EXPECT_EQ(database.numImages, 1);
    EXPECT_TRUE(database.GetImage("a.png"));
    EXPECT_FALSE(database.GetImage("b.png"));
    std::filesystem::remove(folder.Path("data/resources/imdb.ini"));
    const auto picture = a->image;
    EXPECT_EQ(database.Reload(1, 1), 0);
    EXPECT_EQ(database.IsReloading(), 0);
    EXPECT_EQ(a->image, picture);
}

TEST_F(ImageDatabase, AnimationDrawsTheFrameOfTheStripThatHoldsIt) {
    // Two strips of four 2 x 2 frames; the one frame listed is index 5, frame 1 of the second strip.
    WriteDatabase("[image files]\n" + Strip("s1.png", "2", "2", "number of frames = 4") +
                  Strip("s2.png", "2", "2", "number of frames = 4") + "[animations]\n" +
                  Animation("spin", "1", "5", "1", "c = true", "l = false", "S*.png", "3"));
    WritePicture("s1.png", 8, 2);
    WritePicture("s2.png", 8, 2);
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    const auto animation = database.GetAndLoadAnim("spin");
    ASSERT_TRUE(animation);
    // The star is replaced by 1, 2 and 3, with one slot for each file. A file that is not listed
    // leaves its slot null, so the position still matches the number, and the animation is
    // returned all the same.
    ASSERT_EQ(animation->images.size(), 3u);
    EXPECT_EQ(animation->images[1], database.GetImage("s2.png"));
    EXPECT_FALSE(animation->images[2]); // "s3.png" is not listed, and that miss is recorded
    // The pattern keeps its capital S in the message, while the lookup ignores case and finds
    // "s1.png" and "s2.png".
    EXPECT_EQ(database.GetErrorMessage(), "GetImage: S3.png");

    auto& recorder = Record();
    animation->Draw(0, 0); // no timer yet
    EXPECT_TRUE(recorder.Calls().empty());
    animation->Start();
    // The offset of the strip's entry is added to the position passed to Draw: 50 + 3 = 53.
    animation->images[1]->modx = 3;
    animation->Draw(50, 60);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].image, animation->images[1]->image->image.get());
    // The first strip covers indexes 0 to 3, so index 5 falls to the second one as 5 - 4 = 1.
    EXPECT_EQ(recorder.Calls()[0].frame, 1);
    EXPECT_EQ(recorder.Calls()[0].x, 53.0f);
}

TEST_F(ImageDatabase, PatternWithoutAStarLooksUpTheSameEntryForEveryFile) {
    WriteDatabase("[image files]\n" + Strip("one.png", "2", "2", "number of frames = 4") + "[animations]\n" +
                  Animation("spin", "4", "", "1", "c = true", "l = false", "one.png", "2"));
    WritePicture("one.png", 8, 2);
    VLIMDB database;
    ASSERT_EQ(database.Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    const auto animation = database.GetAndLoadAnim("spin");
    ASSERT_TRUE(animation);
    // With no star to replace, both files give the same name. The slots share one entry, and no
    // miss is recorded.
    EXPECT_EQ(animation->images[0], animation->images[1]);
    EXPECT_EQ(database.HasFailed(), 0);
}

TEST_F(ImageDatabase, ImageSetsLoadAndDropTheirEntries) {
    WriteDatabase("[image files]\nimage = a.png\nimage = b.png\n");
    // A set is a line with its name, then file names up to "endset", whose case doesn't matter. An
    // empty line between sets is skipped, while inside a set it counts as a name.
    folder.Write("data/resources/sets.txt",
                 "Menu\nA.png\nb.png\nendset\n\nBroken\nmissing.png\n\n  b.png\nEndSet\n");
    WritePicture("a.png");
    WritePicture("b.png");
    VLIMDB database;
    // The second argument names the file of the image sets; the other tests pass an empty one and
    // use no sets.
    ASSERT_EQ(database.Init("imdb.ini", "sets.txt"), VLIMDB::IMDB_OK);
    EXPECT_EQ(database.LoadImageSet("MENU"), 1);
    EXPECT_TRUE(database.GetImage("a.png")->image);
    EXPECT_TRUE(database.GetImage("b.png")->image);
    EXPECT_EQ(database.UnloadImageSet("menu"), 1);
    EXPECT_FALSE(database.GetImage("a.png")->image);
    EXPECT_EQ(database.HasFailed(), 0);
    // A set's lines are its file names as read, the blank one and the indented one too; names that are not
    // listed go into the failure record, and the set still loads.
    EXPECT_EQ(database.LoadImageSet("broken"), 1);
    EXPECT_EQ(database.GetErrorMessage(), "GetImage: missing.png");
    // The indented line is looked up with its blanks, so it does not match b.png, and the picture
    // dropped above stays unloaded.
    EXPECT_FALSE(database.GetImage("b.png")->image);
    // Unloading is stricter than loading: names that are not listed make it give 0, although
    // LoadImageSet gave 1 for the same set.
    EXPECT_EQ(database.UnloadImageSet("broken"), 0);
    // For loading, 0 means that no set has this name, which differs from a set with unknown files.
    EXPECT_EQ(database.LoadImageSet("none"), 0);
}
