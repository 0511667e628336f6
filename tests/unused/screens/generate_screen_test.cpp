/*
 * Covers an overlay that fades in a veil and a picture, runs a piece of work and fades out again.
 * Show and Hide start the fades, Logic moves them on by one tick, and Draw paints the current
 * level. The work is started from Draw, not from Logic, so a test has to draw before it can count
 * a run.
 */
#include "unused/screens/generate_screen.hpp"

#include "common/text_drawing.hpp"
#include "gfx/animation.hpp"
#include "resources/image_bank.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/shell_game_in.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/widget_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// A tick stands for 5 ms, so this is the length of a whole fade in ticks.
constexpr int FADE_TICKS = VLGenerateScreen::FADE_MS / 5;

// The overlay with its picture "generating" in the image bank and a work function that counts its runs.
class GenerateScreen : public ShellGameIn<WidgetFixture> {
protected:
    GenerateScreen() {
        WritePicture("generating", 200, 100, "data/graphics/");
        images() = std::make_unique<TImageBank>();
        images()->SetPath(Game->Folders.ImagePath);
        images()->Load("generating", "", -1, 1);
        overlay.Load();
        overlay.GenerateFunction = [this] {
            ++runs;
            return 0;
        };
    }
    ~GenerateScreen() override { images() = std::move(savedImages_); }

    void Ticks(const int count) {
        for (int tick = 0; tick < count; ++tick) {
            overlay.Logic();
        }
    }
    // The veil's alpha in one frame.
    float Veil() {
        // Draw may run the work, so this can change runs besides reading the alpha; -1 means that
        // nothing was drawn.
        recorder->Clear();
        overlay.Draw();
        return Calls().empty() ? -1.0f : Calls().front().state.alpha;
    }

    VLGenerateScreen overlay;
    int runs = 0;

private:
    std::unique_ptr<TImageBank> savedImages_ = std::move(images());
};

TEST_F(GenerateScreen, RunsTheWorkOnceWhenFullyShownThenFadesAway) {
    Game->Screens.Mouse->Off();
    EXPECT_EQ(overlay.Draw(), 0);
    overlay.Show();
    EXPECT_FLOAT_EQ(Veil(), 0.0f);
    EXPECT_EQ(runs, 0) << "not while the picture fades in";
    Ticks(FADE_TICKS);
    EXPECT_FLOAT_EQ(Veil(), 0.5f);
    EXPECT_EQ(Calls().back().image, images()->Find("generating")->image.get());
    EXPECT_EQ(Calls().back().x, 400.0f);
    EXPECT_EQ(runs, 1);
    // The overlay switched the pointer on for its own time; the state from before Show returns
    // when it closes.
    EXPECT_EQ(Game->Screens.Mouse->Active, 1);
    Veil();
    EXPECT_EQ(runs, 1) << "the work runs once";

    overlay.Hide();
    EXPECT_EQ(overlay.Logic(), 0);
    // The Logic call above was the first tick of the fade-out, hence one fewer here.
    Ticks(FADE_TICKS - 1);
    EXPECT_EQ(overlay.Active, 0);
    EXPECT_EQ(overlay.Logic(), 1);
    EXPECT_EQ(Game->Screens.Mouse->Active, 0) << "the pointer was off when the overlay opened";
    EXPECT_EQ(textDrawingState().ccTextAlpha, 1.0f);
}

TEST_F(GenerateScreen, AHideDuringTheFadeInFadesOutFromThereAndStillRunsTheWork) {
    overlay.Show();
    Ticks(30);
    overlay.Hide();
    // The fade-out starts from the 30 ticks reached, not from the full level, so 30 more ticks
    // finish it.
    EXPECT_FLOAT_EQ(overlay.FadeOut->Counter, 30.0f);
    // This draw runs the work although the overlay was never fully shown.
    Veil();
    EXPECT_EQ(runs, 1);
    Ticks(30);
    EXPECT_EQ(overlay.Active, 0);
}

} // namespace
