/*
 * Drives a real level selection screen from arrival to leaving and reads the results back from
 * shared globals. The fixture fills those globals (text table, level count, profile, fonts,
 * destination screens) and writes the level files before a test calls Load and then Start. Input
 * goes into the key and mouse state, a Logic call takes it up, and the outcome shows in
 * DestinationTScreen, GameFade and the remembered CurrentLevel. Drawing is checked through the
 * recorder, which is cleared before a Draw so that Drew searches that frame alone.
 */
#include "screens/level_select_screen.hpp"
#include "shell/shell_state.hpp"

#include "common/game_values.hpp"
#include "level_screens_fixture.hpp"
#include "platform/key_table.hpp"
#include "play/level_x_block.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_image.hpp"
#include "resources/vl_image.hpp"
#include "screens/game_screen.hpp"
#include "screens/level_list.hpp"
#include "screens/screens.hpp"
#include "screens/title_screen.hpp"
#include "shell/game_fade.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/option_values.hpp"
#include "support/fresh_state.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/block_bitmap_font.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// All twenty levels get this same text, so the tests tell them apart by file name and position,
// not by content.
const std::string kLevel = "12221\n17771\n17371\n11111\n" + kXBlock + "211111\n211111\n-";

// The level selection over twenty playable levels, with the text table, the heading, the panel's
// pictures and block bitmap fonts; its destinations are two plain screens.
class LevelSelect : public LevelScreensFixture {
protected:
    LevelSelect() {
        std::vector<std::string> pictures{"levelWall.png", "levelCannon.png", "trophyGold.png",
                                          "trophySilver.png", "achievementback.png"};
        for (int colour = 1; colour <= 7; ++colour) {
            pictures.push_back("levelBall" + std::to_string(colour) + ".png");
        }
        ListPictures(pictures);
        WritePng("data/graphics/selectlevel.png", 40, 20);
        // The table has to be on disk before VLGameText::Create below reads it.
        folder.Write("data/text/gametext.txt",
                     "[TEXT]\r\nCells Field\r\nCells\r\n[TEXT]\r\nNo levels\r\nNone\r\n"
                     "[TEXT]\r\nGold Req\r\ngold \r\n[TEXT]\r\nSilver Req\r\nsilver \r\n");
        GameText() = VLGameText::Create("gametext.txt", 0);
        gameNumLevels() = 20;
        currentProfile = VLProfile::Create("Ann");
        WriteLevels(20, kLevel);
        gameFonts().BitMapFont16 = ui::test::MakeBlockFont();
        gameFonts().BitMapFont20 = ui::test::MakeBlockFont();
        // The tests compare DestinationTScreen with these same pointers, so a change of screen is
        // recognised by identity.
        screenSet.TitleScreen = title;
        screenSet.GameScreen = play;
    }
    ~LevelSelect() override { gameNumLevels() = savedLevels_; }

    // Start leaves a fade-in running, and a running fade keeps the screen from starting a change;
    // finishing it here lets the next Logic call act on input.
    void Arrive() {
        screen->Load();
        screen->Start();
        Game->Screens.GameFade->Finish();
    }
    // Whether the picture of the image database's entry was drawn at (x, y).
    bool Drew(const std::string& entry, const float x, const float y) const {
        // Matches the image object itself, not its pixels or size, and counts whole-picture draws
        // only. The coordinates are compared exactly, so a test must give the very position used.
        const platform::Image* picture = imdb()->GetAndLoadImage(entry, -1, 1)->image->image.get();
        for (const platform::DrawCall& call : recorder.Calls()) {
            if (call.op == platform::DrawOp::Image && call.image == picture && call.x == x && call.y == y) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<TLevelSelectScreen> screen = std::make_shared<TLevelSelectScreen>();
    std::shared_ptr<TTitleScreen> title = std::make_shared<TTitleScreen>();
    std::shared_ptr<TGameScreen> play = std::make_shared<TGameScreen>();

private:
    // Members are initialised before the constructor body runs, so this holds the count from
    // before the body sets 20, and the destructor can put it back.
    const int savedLevels_ = gameNumLevels();
    const FreshState<TScreenSet> freshScreens_{screenSet};
    const FreshState<TGameFonts> freshFonts_{gameFonts()};
};

TEST_F(LevelSelect, ArrivalShowsThePageOfTheLevelPlayedLastWithFreshRequirements) {
    // A leftover entry: Load has to replace the list rather than add to it, or the size below
    // would not be 8.
    levelData.push_back(TLevelData{});
    shellState.OptionValues.CurrentLevel = Game->Folders.DataPrefix + "levels/012.ini";

    screen->Load();
    screen->Start();

    EXPECT_EQ(Game->Screens.CurrentTScreen, screen);
    EXPECT_EQ(Game->Screens.GameFade->Active, 1);
    EXPECT_EQ(Game->Screens.GameFade->Out, 0);
    const VLLevelList& list = *screen->StandardLevelList;
    // Level 12 has index 11. With eight levels a page its page starts at index 8, and 11 - 8 = 3
    // is its place there. That page runs from 009 to 016, hence the full eight entries and 009 in
    // front.
    EXPECT_EQ(list.CurrentPagePosition, 8);
    EXPECT_EQ(list.CurrentLevelID, 3);
    ASSERT_EQ(levelData.size(), 8u);
    EXPECT_EQ(levelData.front().filename, Game->Folders.DataPrefix + "levels/009.ini");
    EXPECT_EQ(levelData.front().reqTime, 150000);
    EXPECT_NE(list.ImageList.front(), nullptr);
}

// Return starts the level selected on arrival, the first one. The double click then comes while
// that fade-out is still running, which separates remembering a level from changing the screen.
TEST_F(LevelSelect, PlayEnterAndADoubleClickStartTheSelectedLevel) {
    Arrive();
    ccPutKeyDown(platform::key::Return);
    screen->Logic();
    EXPECT_EQ(shellState.OptionValues.CurrentLevel, Game->Folders.DataPrefix + "levels/001.ini");
    EXPECT_EQ(Game->Screens.DestinationTScreen, play);
    EXPECT_EQ(Game->Screens.GameFade->Out, 1);
    EXPECT_EQ(Game->Screens.Mouse->Active, 0);

    // Cleared so that a destination found after the next tick could only come from the double
    // click.
    Game->Screens.DestinationTScreen = nullptr;
    Mouse(300, 300, 1, 1);
    screen->Logic();
    EXPECT_EQ(shellState.OptionValues.CurrentLevel, Game->Folders.DataPrefix + "levels/006.ini")
        << "the level is remembered while the fade runs";
    EXPECT_EQ(Game->Screens.DestinationTScreen, nullptr) << "but no second change starts";

    Game->Screens.GameFade->Finish();
    // No new input is given; with the fade over, this tick carries out the start that the double
    // click could not get before.
    screen->Logic();
    EXPECT_EQ(Game->Screens.DestinationTScreen, play);
}

TEST_F(LevelSelect, PlayIsLeftOutWithoutLevels) {
    // The folder must go before Arrive, so that the screen is loaded without any level files.
    std::filesystem::remove_all(folder.Path("levels"));
    Arrive();
    EXPECT_EQ(screen->MainMenu->FindButton("playsmall")->Active, 0);
    // Return and a direct StartLevel call do not go through the button, so its being inactive is
    // not enough: starting has to be refused on these ways too.
    ccPutKeyDown(platform::key::Return);
    screen->Logic();
    screen->StartLevel();
    EXPECT_EQ(Game->Screens.DestinationTScreen, nullptr);
    EXPECT_EQ(shellState.OptionValues.CurrentLevel, "");
}

TEST_F(LevelSelect, BackAndEscapeLeadToTheTitleScreen) {
    Arrive();
    TButton* const back = screen->MainMenu->FindButton("back");
    TMousePointer& mouse = *Game->Screens.Mouse;
    // Two pixels in from the button's corner, so the pointer lies on it wherever the menu has
    // placed it.
    mouse.x = int(back->x) + 2;
    mouse.y = int(back->y) + 2;
    mouse.h1 = 1;
    mouse.b1 = 1;
    mouse.CalcButtonTotals();
    screen->Logic();
    EXPECT_EQ(Game->Screens.DestinationTScreen, title);
    EXPECT_EQ(Game->Screens.GameFade->Out, 1);

    // Forgets the click's result, so that the title screen found below was set by
    // SetEscDestination.
    Game->Screens.DestinationTScreen = nullptr;
    EXPECT_EQ(screen->SetEscDestination(), 0);
    EXPECT_EQ(Game->Screens.DestinationTScreen, title);
}

TEST_F(LevelSelect, TheAwardsPanelShowsTheSelectedLevelsTrophies) {
    TLevelSaveData& second = *currentProfile->savedata->FindLevelSaveData(2);
    // 95999 is the last millisecond before 96 seconds, and gold is still expected for it.
    second.fastestTime = 95000 + 999; // gold
    second.fewestMarbles = 38;        // silver
    Arrive();
    recorder.Clear();
    screen->Draw();
    EXPECT_TRUE(Drew("achievementback.png", 400.0f, 445.0f));
    EXPECT_FALSE(Drew("trophyGold.png", 432.0f, 434.0f)) << "level 1 has no results";

    // A single click on the second row selects level 2 without starting it; the trophies drawn
    // next must follow the selection.
    Mouse(300, 157, 1);
    screen->Logic();
    recorder.Clear();
    screen->Draw();
    // The trophy rows lie 25 pixels apart: the time's gold at 434, the marbles' silver at 459. The
    // row at 484 has no result set by this test and must not show silver.
    EXPECT_TRUE(Drew("trophyGold.png", 432.0f, 434.0f));
    EXPECT_TRUE(Drew("trophySilver.png", 432.0f, 459.0f));
    EXPECT_FALSE(Drew("trophySilver.png", 432.0f, 484.0f));

    // Level 2 stays selected while its record goes, so Draw has to cope with a lookup that finds
    // nothing. The reference `second` must not be used from here on.
    currentProfile->savedata->levelSaveData.clear();
    recorder.Clear();
    screen->Draw();
    EXPECT_FALSE(Drew("trophyGold.png", 432.0f, 434.0f)) << "a level without a record shows no panel";
    // The back picture does not depend on a record; the trophies do.
    EXPECT_TRUE(Drew("achievementback.png", 400.0f, 445.0f));
}

} // namespace
