/*
 * Runs the start-up loaders over the small data folder and reads the results back from the image,
 * sound and music banks, the image database and the call log. The fixture fills shared globals
 * (banks, pack name space, hooks) before each test; a test then changes files or hooks and calls a
 * loader. A changed pack or resource folder takes effect through a new pack manager, which
 * WritePack makes by itself. The hooks and the game host write to one log, so the order of their
 * calls can be compared as a single list.
 */
#include "resources/startup_loading.hpp"

#include "platform/image.hpp"
#include "platform/stream.hpp"
#include "resources/game_text.hpp"
#include "resources/imdb.hpp"
#include "resources/resource_opener.hpp"
#include "resources/startup_fixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Returns the keys in the order the bank iterates. The tests compare them with ElementsAre, which
// also checks order, so the expected lists are alphabetical and in upper case although files are
// loaded by lower-case names.
std::vector<std::string> NamesIn(const auto& bank) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : bank) {
        keys.push_back(key);
    }
    return keys;
}

using StartupLoading = StartupData;

} // namespace

TEST_F(StartupLoading, LoadDataPreloadsThePicturesThenEntersTheLoadScreen) {
    LoadData();
    // The pointer and pause pictures are handed to the game before the load screen is entered, so
    // the hook can count on both.
    EXPECT_THAT(log, ElementsAre("pointer pointer", "paused sprite PAUSED", "load screen"));
    // The list has no LOADING key: that picture is held by loadingImage() and not by the bank.
    EXPECT_THAT(NamesIn(*images()), ElementsAre("BLACKBACK", "GAMESCREEN1", "GAMESCREEN2", "GAMESCREEN3",
                                                "GAMESCREEN4", "GAMESCREEN5", "INPUT", "INPUTLONG",
                                                "PARTICLE1", "PARTICLE2", "PAUSED", "TITLESCREEN"));
    const auto title = images()->Find("titlescreen");
    // The widths tell the sources apart: the pack's JPEG is 16 wide, its PNG pictures are 2 wide
    // and the loose loading picture is 4 wide.
    EXPECT_EQ(title->w, 16); // the pack's JPEG
    EXPECT_EQ(title->midhandled, 1);
    // The background shares the bank's image object; it is not a second decode of the same
    // picture.
    EXPECT_EQ(loadingIMageBackground(), title->image);
    ASSERT_TRUE(loadingImage());
    EXPECT_EQ(loadingImage()->Width(), 4);
}

TEST_F(StartupLoading, LooseFileReplacesThePacksPicture) {
    WritePng("data/resources/titlescreen.jpg", 6, 4);
    // The name space is made again after the loose file is written, so that it covers the new
    // file. The pack still holds its own titlescreen.jpg, 16 wide, and a width of 6 shows that the
    // loose file wins.
    pakManager() = TPakFileManager::Create(ResourcesPath(), ".pak");
    PreLoadImages();
    EXPECT_EQ(images()->Find("TITLESCREEN")->w, 6);
    EXPECT_EQ(loadingIMageBackground()->Width(), 6);
}

TEST_F(StartupLoading, LoadersFillTheBanksBehindElevenBarSteps) {
    PreLoadImages();
    // Preloading has logged the pointer and pause pictures; clearing leaves just the bar steps to
    // compare.
    log.clear();
    LoadSounds();
    LoadImages();
    // The picture count starts at the 12 preloaded ones and grows by the four header and help
    // pictures to 16. The sound count reaches 8 and the track count 2.
    LoadMusic();
    // Each step: sounds, pictures and tracks in the banks, and whether the database exists yet.
    EXPECT_THAT(log, ElementsAre("bar 2 12 0", "bar 4 12 0", "bar 8 12 0", "bar 8 12 0", "bar 8 16 0 imdb",
                                 "bar 8 16 1 imdb", "bar 8 16 1 imdb", "bar 8 16 1 imdb", "bar 8 16 2 imdb",
                                 "bar 8 16 2 imdb", "bar 8 16 2 imdb"));
    EXPECT_THAT(NamesIn(*sounds()), ElementsAre("BIGBREAK", "BIGCHAIN", "BUTTONCLICK", "BUTTONMO", "COMBO",
                                                "DEADLOCK", "HITBALL", "SHOOT"));
    EXPECT_THAT(NamesIn(*music()), ElementsAre("MUSIC1", "MUSIC2"));
    // Tracks are stored with pitch 0 and sound effects with pitch 1, so the two kinds must keep
    // their separate load arguments.
    EXPECT_EQ(music()->Find("music1")->pitch, 0.0f);
    EXPECT_EQ(sounds()->Find("shoot")->pitch, 1.0f);
    for (const char* key : {"HELPIMAGE", "LEVELHIGHLIGHT", "LEVELBACK", "HIGHSCORESHEADER"}) {
        EXPECT_TRUE(images()->Contains(key)) << key;
    }
    // The start-up names must have both an entry and a loaded picture, held by its middle. Other
    // names have an entry whose picture is still null until someone loads it.
    for (const std::string& name : vlStartupDatabaseImages()) {
        const auto entry = imdb()->GetImage(name);
        ASSERT_TRUE(entry) << name;
        EXPECT_TRUE(entry->image) << name;
        EXPECT_EQ(entry->tmidhandle, 1) << name;
    }
    EXPECT_FALSE(imdb()->GetImage("topmenu.png")->image); // the in-game screen loads its own
    // Asking for a listed but unloaded picture does not count as a failure of the database.
    EXPECT_EQ(imdb()->HasFailed(), 0);
}

TEST_F(StartupLoading, MissingDatabaseIsPrintedAndLoadingGoesOn) {
    std::filesystem::remove(folder.Path("data/resources/imdb.ini"));
    PreLoadImages();
    // The capture starts after preloading, so the compared text is the output of LoadImages alone.
    testing::internal::CaptureStdout();
    LoadImages();
    // One line is printed, for one name, although start-up asks for several. The exact comparison
    // would fail if each missing name printed its own line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "IMDB read error: GetImage: levelFree.png\n");
    LoadMusic();
    EXPECT_EQ(music()->Count(), 2u);
}

// Each case removes or damages one file, runs one loader and compares the fatal message. Loose
// files are named with their full folder path, pack items by their item name alone.
TEST_F(StartupLoading, MissingFileEndsLoadingWithItsMessage) {
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> load;
        std::string message;
    } cases[] = {
        {"sound", [&] { std::filesystem::remove(folder.Path("data/sound/buttonmo.wav")); },
         [] { LoadSounds(); }, "Error loading sample " + gameHost->SoundPath + "buttonmo.wav"},
        {"bank picture", [&] { std::filesystem::remove(folder.Path("data/graphics/paused.png")); },
         [] { PreLoadImages(); }, "Error loading bitmap " + gameHost->ImagePath + "paused.png"},
        {"pack picture",
         [&] {
             auto entries = PackEntries();
             // Only the pack entry is dropped. WritePack then replaces the pack and its name
             // space, so the loader cannot find the item in the earlier one.
             std::erase_if(entries, [](const auto& entry) { return entry.name == "particle2.png"; });
             WritePack(entries);
         },
         [] { PreLoadImages(); }, "Error loading bitmap particle2.png"},
        {"pack picture that does not decode",
         [&] {
             auto entries = PackEntries();
             // The first pack entry is gamescreen1.jpg, as the expected message shows. An item
             // that is present but cannot be decoded gives the same kind of message as a missing
             // one.
             entries.front().data = pak_test::Bytes("not a picture");
             WritePack(entries);
         },
         [] { PreLoadImages(); }, "Error loading bitmap gamescreen1.jpg"},
        {"loading picture", [&] { std::filesystem::remove(folder.Path("data/graphics/loading.png")); },
         [] { PreLoadImages(); }, "Error loading bitmap " + gameHost->ImagePath + "loading.png"},
        {"music track", [&] { std::filesystem::remove(folder.Path("data/music/music2.ogg")); },
         [] { LoadMusic(); }, "Error loading sample " + MusicPath() + "music2.ogg"},
    };
    for (const auto& c : cases) {
        // Restores the files the previous case damaged. The banks are not renewed, so entries
        // loaded in earlier cases stay; the checks after the loop rely on this for the sound bank,
        // which only the first case fills.
        WriteData();
        c.prepare();
        EXPECT_EQ(FatalMessage(c.load), c.message) << c.what;
    }
    // Nothing after a failing load runs: the sound loader stopped before its first bar step.
    EXPECT_TRUE(sounds()->Contains("BUTTONCLICK"));
    // BUTTONCLICK comes before the missing buttonmo.wav and BIGBREAK after it, so the pair shows
    // where loading stopped.
    EXPECT_FALSE(sounds()->Contains("BIGBREAK"));
}

TEST_F(StartupLoading, StepOfAMissingHookStopsWithItsName) {
    const struct {
        const char* hook;
        std::function<void(TStartupHooks&)> clear;
        std::function<void()> call;
    } cases[] = {
        {"enterLoadScreen", [](TStartupHooks& h) { h.enterLoadScreen = nullptr; }, [] { LoadData(); }},
        {"moveBar", [](TStartupHooks& h) { h.moveBar = nullptr; }, [] { LoadSounds(); }},
        {"drawLoadingBar", [](TStartupHooks& h) { h.drawLoadingBar = nullptr; }, [] { LoadingScreenDraw(); }},
    };
    for (const auto& c : cases) {
        // A full set of hooks is put back first, so exactly one is missing in each case and the
        // error can name only that one.
        vlStartupHooks() = RecordingHooks();
        c.clear(vlStartupHooks());
        try {
            c.call();
            // Reached only when the call returns without throwing; otherwise a silently skipped
            // hook would pass.
            ADD_FAILURE() << c.hook << " was not missed";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string("'") + c.hook + "'"));
        }
    }
}

TEST_F(StartupLoading, LoadingScreenDrawPutsBothPicturesCentredUnderTheBar) {
    PreLoadImages();
    log.clear();
    auto& recorder = Record();
    LoadingScreenDraw();
    ASSERT_EQ(recorder.Calls().size(), 2u);
    // The background is drawn first so that the loading picture lies over it. Both are placed at
    // 400, 300, the middle of an 800 by 600 screen.
    EXPECT_EQ(recorder.Calls()[0].image, loadingIMageBackground().get());
    EXPECT_EQ(recorder.Calls()[1].image, loadingImage().get());
    for (const auto& call : recorder.Calls()) {
        EXPECT_EQ(call.x, 400.0f);
        EXPECT_EQ(call.y, 300.0f);
    }
    EXPECT_THAT(log, ElementsAre("loading bar"));
}

TEST_F(StartupLoading, GameTextComesFromTheTextFolderAndPackTextsFromTheNameSpace) {
    auto entries = PackEntries();
    // The pack gets a text of the same name but with other words, so the string found tells which
    // source was read.
    entries.push_back({"gametext.txt", pak_test::Bytes("[TEXT]\r\nPLAY\r\nFrom the pack\r\n")});
    WritePack(entries);
    MakeTextClass();
    EXPECT_EQ(GameText()->FindString("play"), "Play");

    // Clears the opener first, so the pack text can be found only through the one that the next
    // call installs.
    vlResourceOpener() = nullptr;
    vlUsePakManagerForResources();
    EXPECT_EQ(VLGameText::Create("gametext.txt", 1)->FindString("PLAY"), "From the pack");
    // A name that is not in the name space gives an empty result, not an exception.
    EXPECT_FALSE(vlOpenResource("missing.txt"));
    // The opener reaches whichever name space start-up holds when an item is opened.
    pakManager() = nullptr;
    // With no name space held, opening gives an empty result too. The opener is not installed
    // again after the manager is replaced, which shows that it does not keep the old one.
    EXPECT_FALSE(vlOpenResource("gametext.txt"));
    pakManager() = TPakFileManager::Create(ResourcesPath(), ".pak");
    // The lookup ignores case: the pack item is named gametext.txt.
    EXPECT_TRUE(vlOpenResource("GameText.txt"));
}
