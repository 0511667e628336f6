/*
 * Drives screen changes and frame drawing through the game object and checks them by two records:
 * the `log` the LoggedScreens write and the draw calls a recording backend keeps. A switch needs
 * its steps in order: set the destination, mark the fade as an ended fade-out, then call
 * ScreenChange. The drawing fixture builds on the switching one and the menu fixture on the
 * drawing one, each constructor adding its own set-up to the state it inherits. Tests that draw
 * more than once clear the recorder between draws where an earlier frame would spoil the
 * comparison.
 */
#include "loop_fixture.hpp"

#include "common/drawing.hpp"
#include "common/error_hooks.hpp"
#include "common/errors.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/recording_backend.hpp"
#include "resources/game_image.hpp"
#include "shell/exit_screen.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;
using platform::DrawOp;

// Screen A is current; a fade-out that has just ended is pending for the next ScreenChange.
class ScreenSwitching : public LoopFixture {
protected:
    // The screens are member initialisers, so `a` already exists here. The tests compare the whole
    // log, so arriving must leave no entry in it.
    ScreenSwitching() { Arrive(a); }

    // Sets by hand the two flags a finished fade-out shows, so no time has to pass. Both count:
    // Done with Out at 0 is the end of a fade-in, which switches nothing.
    void EndFadeOut() {
        Game->Screens.GameFade->Out = 1;
        Game->Screens.GameFade->Done = 1;
    }

    std::shared_ptr<LoggedScreen> a = MakeScreen("A");
    std::shared_ptr<LoggedScreen> b = MakeScreen("B");
};

TEST_F(ScreenSwitching, KillsTheOutgoingScreenThenLoadsAndStartsTheIncomingOne) {
    Game->Screens.DestinationTScreen = b;
    EndFadeOut();
    Game->ScreenChange();
    // Comparing the whole log pins the order and also rules out extra calls, such as a second
    // Kill.
    EXPECT_EQ(log, (Log{"A.Kill", "B.Load", "B.Start", "B.CoreStart"}));
    EXPECT_EQ(Game->Screens.CurrentTScreen, b);
    EXPECT_EQ(Game->Screens.LastTScreen, a);
    // The destination is not cleared by the switch; it goes on naming the screen that is now
    // current.
    EXPECT_EQ(Game->Screens.DestinationTScreen, b);
}

// Choosing the current screen works as a restart: equal pointers are no shortcut, and the same
// object passes through Kill, Load and Start.
TEST_F(ScreenSwitching, TheCurrentScreenAsDestinationIsKilledAndLoadedAgain) {
    Game->Screens.DestinationTScreen = a;
    EndFadeOut();
    Game->ScreenChange();
    EXPECT_EQ(log, (Log{"A.Kill", "A.Load", "A.Start", "A.CoreStart"}));
    EXPECT_EQ(Game->Screens.CurrentTScreen, a);
}

TEST_F(ScreenSwitching, StopFlagsSkipTheKillOrTheLoadAndStart) {
    // StopKill is read from the outgoing screen and StopInit from the incoming one. Neither holds
    // back CoreStart, so the switch still completes.
    a->StopKill = 1;
    b->StopInit = 1;
    Game->Screens.DestinationTScreen = b;
    EndFadeOut();
    Game->ScreenChange();
    EXPECT_EQ(log, (Log{"B.CoreStart"}));
    EXPECT_EQ(Game->Screens.CurrentTScreen, b);
}

TEST_F(ScreenSwitching, NothingChangesWithoutAnEndedFadeOut) {
    Game->Screens.DestinationTScreen = b;
    Game->ScreenChange();
    // An ended fade-in raises Done too, and only Out tells it from a fade-out. This second call
    // must use up Done yet leave the screen alone.
    Game->Screens.GameFade->Out = 0;
    Game->Screens.GameFade->Done = 1;
    Game->ScreenChange();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Game->Screens.GameFade->GetDone(), 0); // the fade-in's end was taken
    EXPECT_EQ(Game->Screens.CurrentTScreen, a);
}

TEST_F(ScreenSwitching, TheExitScreenEndsTheProgramWithoutItsLifeCycleAndFlushesInput) {
    Game->Screens.DestinationTScreen = Game->Screens.ExitScreen;
    EndFadeOut();
    // A held key and a pointer click are put in before the switch, so the zeros below show that
    // they were flushed and not merely absent.
    ccPutKeyDown('A');
    Game->Screens.Mouse->h1 = 1;
    Game->ScreenChange();
    EXPECT_EQ(log, (Log{"A.Kill"}));
    EXPECT_EQ(Game->InstantExit, 1);
    EXPECT_EQ(Game->Screens.CurrentTScreen, Game->Screens.ExitScreen);
    EXPECT_EQ(inputState().Keys['A'], 0);
    EXPECT_EQ(Game->Screens.Mouse->h1, 0);
    // With InstantExit set, the next tick answers -1.
    EXPECT_EQ(Tick(), -1);
}

TEST_F(ScreenSwitching, AMissingDestinationIsFatalAfterTheKill) {
    ErrorHooks hooks;
    errorState().ccGraphicalErrors = 0;
    // The fatal message quotes `name`, while the log keeps the label given to MakeScreen, so the
    // Kill is still logged under A.
    a->name = "loading";
    Game->Screens.DestinationTScreen = nullptr;
    EndFadeOut();
    EXPECT_EQ(FatalMessage([] { Game->ScreenChange(); }),
              "Screen 'loading' does not have a destination screen set!");
    // The outgoing screen is already killed when the missing destination is noticed.
    EXPECT_EQ(log, (Log{"A.Kill"}));
}

// Each value is first moved away from the state expected after arrival, so a reset that was left
// out would show. Start is called directly, which proves that the clean-up does not depend on
// ScreenChange or a fade.
TEST_F(ScreenSwitching, ArrivingLeavesNoInputAndRestartsTheScheduler) {
    ccPutKeyDown('A');
    ccPutChar('a');
    Game->Screens.Mouse->b1 = 1;
    Game->Screens.Mouse->Active = 0;
    Game->Keys.IgnoreEscapeKey = 1;
    Game->Screens.FixedRateLogic->NumTicks = 7;
    b->Start();
    EXPECT_EQ(Game->Screens.CurrentTScreen, b);
    EXPECT_EQ(inputState().Keys['A'], 0);
    EXPECT_EQ(GetChar(), 0);
    EXPECT_EQ(Game->Screens.Mouse->b1, 0);
    EXPECT_EQ(Game->Screens.Mouse->Active, 1);
    EXPECT_EQ(Game->Keys.IgnoreEscapeKey, 0);
    EXPECT_EQ(Game->Screens.FixedRateLogic->NumTicks, 0);
}

// Gives plain TScreen tests a suite on the game fixture alone, without logged screens or a current
// screen A.
class BareScreen : public GameFixture {};

TEST_F(BareScreen, HasNoLogicAndKillsHarmlesslyAndEscapesToTheExitScreen) {
    const auto screen = std::make_shared<TScreen>();
    EXPECT_EQ(screen->Logic(), 0);
    EXPECT_EQ(screen->Kill(), 0);
    // A second Kill must be as harmless as the first, since the screen may have nothing left to
    // release.
    EXPECT_EQ(screen->Kill(), 0);
    EXPECT_EQ(screen->SetEscDestination(), 0);
    EXPECT_EQ(Game->Screens.DestinationTScreen, Game->Screens.ExitScreen);
    EXPECT_NE(dynamic_cast<TExitScreen*>(Game->Screens.ExitScreen.get()), nullptr);
}

TEST_F(BareScreen, MissingBackgroundIsFatal) {
    ErrorHooks hooks;
    errorState().ccGraphicalErrors = 0;
    Game->Folders.ImagePath = "/nowhere/images/";
    TScreen screen;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the message begins with this text; the rest of it is left open.
    EXPECT_EQ(FatalMessage([&] { screen.ImageLoad("title.png", -1, 0); }).rfind("Error loading bitmap ", 0),
              0u);
    EXPECT_EQ(screen.Image, nullptr);
}

// One frame drawn into a recorder: a bare screen clears, the pause picture is a plot, the pointer an
// image, the veil a rectangle.
class FrameDrawing : public ScreenSwitching {
protected:
    // The pointer gets a picture so that it leaves an Image call in the frame. Its size hardly
    // matters, as the order tests compare kinds of call only.
    FrameDrawing() {
        Game->Screens.Mouse->Image = platform::Image::CreateBlank(4, 4);
        Arrive(std::make_shared<TScreen>());
    }
    ~FrameDrawing() override { ccFlipSync() = savedFlipSync_; }

    // Reduces the recorded calls to their kinds in drawing order, so that a whole frame can be
    // compared as one list.
    std::vector<DrawOp> Ops() const {
        std::vector<DrawOp> ops;
        for (const platform::DrawCall& call : recorder->Calls()) {
            ops.push_back(call.op);
        }
        return ops;
    }

    // Must stay above `recorder`, which is initialised from it: members are built in the order of
    // their declaration.
    platform::test::RecordedDrawing drawing;
    platform::RecordingBackend* const recorder = drawing.recorder;

private:
    // Read while the fixture is built, before a test body can change the setting; the destructor
    // writes it back so that later tests find it as it was.
    const int savedFlipSync_ = ccFlipSync();
};

TEST_F(FrameDrawing, PausePicturePointerAndVeilKeepTheirOrder) {
    struct Case {
        bool fading;
        int fadeMouse;
        std::vector<DrawOp> ops;
    };
    // The pause picture lies above the veil in both fading cases. FadeMouse matters only during a
    // fade: at 1 the pointer is drawn before the veil and darkens with the screen, at 0 it comes
    // last and stays clear. Without a fade the pointer is on top either way.
    const Case cases[] = {
        {false, 1, {DrawOp::Cls, DrawOp::Plot, DrawOp::Image, DrawOp::Flip}},
        {true, 1, {DrawOp::Cls, DrawOp::Image, DrawOp::Rect, DrawOp::Plot, DrawOp::Flip}},
        {false, 0, {DrawOp::Cls, DrawOp::Plot, DrawOp::Image, DrawOp::Flip}},
        {true, 0, {DrawOp::Cls, DrawOp::Rect, DrawOp::Plot, DrawOp::Image, DrawOp::Flip}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fading " << c.fading << ", FadeMouse " << c.fadeMouse);
        recorder->Clear();
        Game->Screens.GameFade->Active = c.fading ? 1 : 0;
        Game->Screens.FadeMouse = c.fadeMouse;
        EXPECT_EQ(Game->ScreenDraw(), 0);
        EXPECT_EQ(Ops(), c.ops);
    }
}

TEST_F(FrameDrawing, FlipUsesTheFlipSyncInForce) {
    ccFlipSync() = 0;
    Game->ScreenDraw();
    // The flip ends the frame, so it is the last call recorded.
    ASSERT_EQ(recorder->Calls().back().op, DrawOp::Flip);
    EXPECT_EQ(recorder->Calls().back().sync, platform::FlipSync::Immediate);
}

TEST_F(FrameDrawing, NoDrawSkipsOneFrame) {
    Game->NoDraw = 1;
    Game->ScreenDraw();
    EXPECT_TRUE(recorder->Calls().empty());
    // The skipped frame resets the flag itself, which is why the next ScreenDraw draws again
    // without help.
    EXPECT_EQ(Game->NoDraw, 0);
    Game->ScreenDraw();
    EXPECT_FALSE(recorder->Calls().empty());
}

TEST_F(FrameDrawing, BackgroundIsDrawnSolidAtTheTopLeft) {
    const auto screen = std::make_shared<TScreen>();
    screen->Image = platform::Image::CreateBlank(800, 600);
    // Alpha is set first so that Solid below can only come from the screen's own Draw.
    platform::SetBlend(platform::BlendMode::Alpha);
    screen->Draw();
    // Exactly one call means that a screen with a background does not clear first; the picture
    // takes the place of the Cls.
    ASSERT_EQ(recorder->Calls().size(), 1u);
    const platform::DrawCall& call = recorder->Calls()[0];
    EXPECT_EQ(call.op, DrawOp::Image);
    EXPECT_EQ(call.state.blend, platform::BlendMode::Solid);
    EXPECT_EQ(call.x, 0.0f);
    EXPECT_EQ(call.y, 0.0f);
}

// A screen with a menu of one button of 100 x 40 at the top-left corner, the pointer on it.
class ScreenMenu : public FrameDrawing {
protected:
    ScreenMenu() {
        button->SetImage(TGameImage::CreateFromImage(platform::Image::CreateBlank(100, 40), "OK", 0));
        button->SetName("ok");
        screen->Menu = TMenu::Create("", "", 0.0f, 0.0f, 0);
        screen->Menu->Add(button);
        // The point (10, 10) lies inside the button, which covers 0 to 100 across and 0 to 40
        // down.
        Game->Screens.Mouse->x = 10;
        Game->Screens.Mouse->y = 10;
    }

    std::shared_ptr<TScreen> screen = std::make_shared<TScreen>();
    std::shared_ptr<TButton> button = std::make_shared<TButton>();
};

TEST_F(ScreenMenu, TheBaseRunsItsMenuOnArrivalEachTickAndEachFrame) {
    screen->Start();
    // Start alone has already found the button under the pointer, before a first Logic call.
    EXPECT_EQ(screen->Menu->MouseOverName, "OK");
    Game->Screens.Mouse->h2 = 1;
    // The hit is entered by hand, so the totals have to be brought up to date before Logic looks
    // for a click.
    Game->Screens.Mouse->CalcButtonTotals();
    screen->Logic();
    EXPECT_EQ(screen->Menu->Clicked("ok"), 1);
    recorder->Clear();
    screen->Draw();
    ASSERT_EQ(Ops(), (std::vector<DrawOp>{DrawOp::Cls, DrawOp::Image}));
    // Compares addresses, so the call must have used the button's own picture and not an equal
    // copy.
    EXPECT_EQ(recorder->Calls()[1].image, button->image->image.get());
}

TEST_F(ScreenMenu, KillingTheScreenKillsAndDropsItsMenu) {
    // Sets up a repeat on the button, whose disappearance then shows that Kill reached it through
    // the menu.
    button->SetupMouseRepeat(400, 100);
    screen->Kill();
    EXPECT_EQ(screen->Menu, nullptr);
    // The menu's Kill killed its button, which the test still holds.
    EXPECT_EQ(button->MouseRepeat, nullptr);
}

class Particles : public GameFixture {};

TEST_F(Particles, SetClampsToThePercentRange) {
    struct Case {
        int amount;
        int particles;
    };
    // One amount above the range, one below and one inside: 150 becomes 100, -5 becomes 0, and 40
    // passes unchanged.
    for (const Case c : {Case{150, 100}, Case{-5, 0}, Case{40, 40}}) {
        Game->ParticlesSet(c.amount, 2);
        EXPECT_EQ(Game->Particles, c.particles);
    }
}

} // namespace
