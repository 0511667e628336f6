/*
 * Drives the in-game menu through its fades, its settings buttons and its quit question. Some
 * tests step the menu's own Logic, which isolates the fade; clicks go through a whole tick of the
 * screen, so the screen can hold the buttons back. Results are read from button pictures, the
 * recorded draw calls and the calls noted by the game object. The fixture's clock stands still, so
 * fades advance by ticks alone.
 */
#include "gfx/animation.hpp"
#include "gfx/cross_fade.hpp"
#include "resources/game_image.hpp"
#include "screens/game_screen_fixture.hpp"
#include "shell/shell_state.hpp"
#include "ui/dialog_yes_no.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// One tick advances a fade by 5 ms.
constexpr int FADE_TICKS = TGameMenu::FADE_MS / 5;

// The constructor loads and starts the screen, so each test begins with a hidden menu whose
// buttons exist.
class GameMenu : public GameScreenFixture {
protected:
    GameMenu() { Arrive(); }

    // Asks the screen at each call, so after a second Arrive it gives the menu the screen holds
    // then.
    TGameMenu& menu() const { return *screen->gameMenu; }

    // The menu button's click in one tick of the screen.
    void Click(const std::string& button) {
        // The pointer is set first, one screen tick takes the click, and the release moves the
        // pointer off the buttons so that later ticks do not click again.
        ClickOn(*menu().Menu, button);
        Ticks(1);
        Release();
    }

    // A button keeps its name while its picture changes, so the picture's name tells which state
    // is shown.
    std::string Picture(const std::string& button) const {
        return menu().Menu->FindButton(button)->image->name;
    }

    // The alpha of the veil drawn in one frame of the menu.
    float VeilAlpha() const {
        // Clears the recording so that only this frame counts. The first rectangle is the veil and
        // must cover the whole screen; -1, which is no valid alpha, means that none was drawn.
        recorder->Clear();
        menu().Draw();
        for (const platform::DrawCall& call : recorder->Calls()) {
            if (call.op == platform::DrawOp::Rect) {
                EXPECT_EQ(call.width, 800.0f);
                EXPECT_EQ(call.height, 600.0f);
                return call.state.alpha;
            }
        }
        return -1.0f;
    }
};

TEST_F(GameMenu, AfterLoadingItIsHiddenCentredUnderTheTopAt246AndShowsTheSettings) {
    EXPECT_EQ(menu().Active, 0);
    EXPECT_EQ(screen->GameMenuActive(), 0);
    EXPECT_EQ(menu().orgX, -1);
    EXPECT_EQ(menu().Menu->Count(), 6u);
    EXPECT_EQ(menu().Menu->FindButton("resume")->y, 246.0f);
    EXPECT_EQ(menu().Menu->FindButton("resume")->x, 370.0f);
    EXPECT_EQ(menu().Draw(), 0);

    // The settings are changed before arriving again, because the button pictures are chosen from
    // them on arrival.
    shellState.OptionValues.BackgroundType = 4;
    Game->MusicPart.Music = 0;
    Game->Audio.Sound = 0;
    Arrive();
    EXPECT_EQ(Picture("backgroundcycle"), "BACKGROUND4");
    EXPECT_EQ(Picture("musicon"), "MUSICOFF");
    EXPECT_EQ(Picture("soundon"), "SOUNDOFF");
    EXPECT_NE(menu().Menu->FindButton("BACKGROUNDCYCLE"), nullptr) << "the buttons keep their names";
}

// Hiding after 10 ticks takes 10 ticks to fade out, since the fade runs back only as far as it
// came. Time shown beyond the full fade adds nothing: 100 ticks still give FADE_TICKS.
TEST_F(GameMenu, FadesOutForAsLongAsItHadFadedIn) {
    const struct {
        int ticksShown;
        int fadeOutTicks;
    } cases[] = {{0, 0}, {10, 10}, {FADE_TICKS, FADE_TICKS}, {100, FADE_TICKS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticksShown);
        menu().Show(1);
        for (int tick = 0; tick < c.ticksShown; ++tick) {
            menu().Logic();
        }
        menu().Hide();
        int ticks = 0;
        // The menu stays active until its fade-out ends. The limit stops an endless loop, and a
        // menu that never ends gives FADE_TICKS + 1, which fails the comparison below.
        while (menu().Active == 1 && ticks <= FADE_TICKS) {
            EXPECT_EQ(menu().Logic(), 0);
            ++ticks;
        }
        // A fade-out of no length still takes the next tick to end.
        EXPECT_EQ(ticks, std::max(c.fadeOutTicks, 1));
    }
}

TEST_F(GameMenu, TheVeilAndTheButtonsFadeInAndOut) {
    menu().Show(1);
    EXPECT_FLOAT_EQ(VeilAlpha(), 0.0f);
    for (int tick = 0; tick < FADE_TICKS / 2; ++tick) {
        menu().Logic();
    }
    // The fade is not linear: at half time the veil has 0.7071 of its full 0.7, about 0.495, where
    // a straight line would give 0.35.
    EXPECT_NEAR(VeilAlpha(), 0.7f * 0.7071f, 0.001f);
    // Runs well past the end of the fade, so the alpha must stop at 0.7.
    for (int tick = 0; tick < FADE_TICKS; ++tick) {
        menu().Logic();
    }
    EXPECT_FLOAT_EQ(VeilAlpha(), 0.7f);
    EXPECT_EQ(textDrawingState().ccShadowTextDepthX, 3.0f) << "the top bar's texts take the menu's shadow";
    EXPECT_EQ(textDrawingState().ccShadowTextAlpha, 0.4f);
    menu().Hide();
    EXPECT_FLOAT_EQ(VeilAlpha(), 0.7f);
    for (int tick = 0; tick < FADE_TICKS / 2; ++tick) {
        menu().Logic();
    }
    // Fading out mirrors fading in, so half time gives the same 0.495.
    EXPECT_NEAR(VeilAlpha(), 0.7f * 0.7071f, 0.001f);
    EXPECT_EQ(textDrawingState().ccTextAlpha, 1.0f) << "the text alpha is put back after the buttons";
}

TEST_F(GameMenu, TheBackgroundButtonStepsThroughTheFiveAndBackToTheCycle) {
    const struct {
        int after;
        const char* picture;
    } steps[] = {{1, "BACKGROUND1"}, {2, "BACKGROUND2"}, {3, "BACKGROUND3"},
                 {4, "BACKGROUND4"}, {5, "BACKGROUND5"}, {0, "BACKGROUNDCYCLE"}};
    menu().Show(1);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.picture);
        // Each step gets a fresh cross-fade, so the checks below can tell whether this click
        // removed it.
        screen->CrossFade = TCrossFade::Create(Background(1), Background(2), TGameScreen::CROSS_FADE_MS);
        Click("backgroundcycle");
        EXPECT_EQ(shellState.OptionValues.BackgroundType, step.after);
        EXPECT_EQ(Picture("backgroundcycle"), step.picture);
        EXPECT_NE(menu().Menu->FindButton("backgroundcycle"), nullptr);
        EXPECT_EQ(screen->Image, Background(screen->LastImage));
        EXPECT_TRUE(std::filesystem::exists(folder.Path("config.ini"))) << "the config file is written";
        // Removed so that the next step's check needs a file written by its own click.
        std::filesystem::remove(folder.Path("config.ini"));
        // A fixed background shows at once and ends the cross-fade. Type 0 picks by chance, so its
        // picture number is not compared.
        if (step.after > 0) {
            EXPECT_EQ(screen->LastImage, step.after);
            EXPECT_EQ(screen->CrossFade, nullptr);
        } else {
            EXPECT_NE(screen->CrossFade, nullptr) << "the random choice leaves a running cross-fade alone";
        }
    }
}

TEST_F(GameMenu, MusicAndSoundSwitchesShowTheNewStateAndSaveTheSettings) {
    const struct {
        const char* button;
        const char* off;
        const char* on;
    } cases[] = {{"musicon", "MUSICOFF", "MUSICON"}, {"soundon", "SOUNDOFF", "SOUNDON"}};
    menu().Show(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        noting->calls.clear();
        Click(c.button);
        EXPECT_EQ(Picture(c.button), c.off);
        Click(c.button);
        EXPECT_EQ(Picture(c.button), c.on);
        const std::string what = std::string(c.button) == "musicon" ? "music" : "sound";
        // Each switch is noted before its save, so the saved settings hold the new state.
        EXPECT_EQ(noting->calls, (std::vector<std::string>{what + " off", "settings saved 1", what + " on",
                                                           "settings saved 1"}));
    }
    EXPECT_EQ(Game->MusicPart.Music, 1);
    EXPECT_EQ(Game->Audio.Sound, 1);
}

TEST_F(GameMenu, ResumeHidesAndTheQuestionsHoldTheButtons) {
    menu().Show(1);
    Click("resume");
    EXPECT_GT(menu().FadeOut->Active, 0);
    // The click only starts the fade-out; the menu turns inactive once the fade's ticks have
    // passed.
    Ticks(FADE_TICKS);
    EXPECT_EQ(menu().Active, 0);

    menu().Show(1);
    Click("backtomenu");
    ASSERT_NE(screen->QuitInput, nullptr);
    Click("resume");
    // The same resume click started a fade-out above, so an idle fade here shows that the open
    // question held it back.
    EXPECT_EQ(menu().FadeOut->Active, 0) << "the buttons wait while the quit question is open";
    EXPECT_EQ(screen->DoNotProcessLogic(), 1);
}

} // namespace
