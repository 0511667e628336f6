/*
 * Checks what a marble's Draw sends to the drawing backend and how it changes the board's tallies
 * of shown and hidden marbles. Most tests set a marble's state, visibility and fading by hand,
 * draw it once and read the recorded calls, along with the global drawing state that must be back
 * at its defaults. The last test draws the whole mass through DrawLevelBalls with a backend that
 * can repeat a run, and checks that a repeat happens just while the picture stays the same.
 */
#include "play/ball.hpp"

#include "gfx/sine_counter.hpp"
#include "play/ball_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using BallDrawing = BallFixture;

} // namespace

// At visibility 1 the alpha comes from fading, here 0.6. The alpha is read from the recorded call,
// while GetAlpha must be back at 1 so that the next drawing is not faded too.
TEST_F(BallDrawing, AFullyShownMarbleDrawsAtItsFadingAndCountsAsShown) {
    const auto ball = WallBall(2, 120.0f, 80.0f);
    ball->visible = 1.0f;
    ball->fading = 0.6f;
    ball->Draw(1);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, platform::DrawOp::Image);
    EXPECT_EQ(Calls()[0].image, Picture(2));
    EXPECT_EQ(Calls()[0].x, 120.0f);
    EXPECT_EQ(Calls()[0].y, 80.0f);
    EXPECT_EQ(Calls()[0].state.alpha, 0.6f);
    EXPECT_EQ(Calls()[0].state.rotation, 0.0f);
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
    EXPECT_EQ(board.numVisibelBalls, 1);
    EXPECT_EQ(board.numNotVisibelBalls, 0);
}

TEST_F(BallDrawing, OnlyTheReadyMarbleTurnsWithTheCannon) {
    board.cannon->angle = -35;
    const struct {
        int state;
        float rotation;
    } cases[] = {{TBall::BALL_STATE_READY_TO_FLY, -35.0f},
                 {TBall::BALL_STATE_IN_CANNON_WAITING, 0.0f},
                 {TBall::BALL_STATE_IN_CANNON_QUEUE, 0.0f}};
    for (const auto& c : cases) {
        drawing.recorder->Clear();
        const auto ball = CannonBall();
        ball->state = c.state;
        ball->Draw(0);
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].state.rotation, c.rotation) << c.state;
        EXPECT_EQ(platform::GetRotation(), 0.0f);
    }
    EXPECT_EQ(board.numVisibelBalls, 0); // cannon marbles are drawn without the tally
}

// For a dissolving marble the alpha is the visibility, 0.4, and not the fading of 1. It stays out
// of the tally even though Draw gets 1, the argument that counts a wall marble.
TEST_F(BallDrawing, ADissolvingMarbleDrawsAtItsVisibilityAndIsNotCounted) {
    const auto ball = CannonBall(4);
    ball->state = TBall::BALL_STATE_DISSOLVE;
    ball->visible = 0.4f;
    ball->fading = 1.0f;
    ball->Draw(1);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].image, Picture(4));
    EXPECT_EQ(Calls()[0].state.alpha, 0.4f);
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
    EXPECT_EQ(board.numVisibelBalls, 0);
}

// The glow is a second call over the marble, with picture 6 and light blending, at the marble's
// own fading. Its colour is {255, 180, 180} times (ratio + 1) / 2, cut to whole numbers: ratio 0
// gives 127, 90, 90 and ratio -1 gives black. Without a pulse the second call is left out.
TEST_F(BallDrawing, AMarbleThatHoldsTheMassBackPulsesWhileThereIsAWarning) {
    const struct {
        bool pulse;
        float ratio;
        platform::Rgb glow;
    } cases[] = {{true, 1.0f, {255, 180, 180}}, {true, -1.0f, {0, 0, 0}}, {true, 0.0f, {127, 90, 90}}};
    for (const auto& c : cases) {
        drawing.recorder->Clear();
        board.warningPulse = TSineCounter::Create(0.0f, 360.0f, 1.2f, 0);
        // The ratio is set by hand, so each case has a fixed glow without running the counter.
        board.warningPulse->ratio = c.ratio;
        const auto ball = WallBall(1);
        ball->visible = 1.0f;
        ball->fading = 0.8f;
        ball->stopsBallMovement = 1;
        ball->Draw(1);
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[1].image, Picture(6));
        EXPECT_EQ(Calls()[1].state.color, c.glow) << c.ratio;
        EXPECT_EQ(Calls()[1].state.blend, platform::BlendMode::Light);
        EXPECT_EQ(Calls()[1].state.alpha, 0.8f);
        EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
        EXPECT_EQ(platform::GetBlend(), platform::BlendMode::Alpha);
    }
    drawing.recorder->Clear();
    board.warningPulse = nullptr;
    const auto ball = WallBall(1);
    ball->visible = 1.0f;
    ball->stopsBallMovement = 1;
    ball->Draw(1);
    EXPECT_EQ(Calls().size(), 1u);
}

// The part shown is cut from the picture's leading side, and the drawing position is the centre of
// that part. Moving right at 0.5, the source starts at 16 and is 16 wide, so the centre shifts by
// half the hidden width, from 200 to 208. Moving down at 0.25, 24 rows are hidden and y goes from
// 100 to 112. Rounding differs by direction: at 0.01 one pixel shows to the right and none to the
// left.
TEST_F(BallDrawing, AMarbleComingOutShowsOnlyItsPartBeyondTheWallsEdge) {
    const struct {
        int moveX;
        int moveY;
        float visible;
        int drawn; // 0: nothing drawn
        float sourceX;
        float sourceY;
        float width;
        float height;
        float x;
        float y;
    } cases[] = {
        {1, 0, 0.5f, 1, 16, 0, 16, 32, 208, 100}, // moving right: the right half, 8 pixels right
        {-1, 0, 0.5f, 1, 0, 0, 16, 32, 192, 100}, // moving left: the left half
        {0, 1, 0.25f, 1, 0, 24, 32, 8, 200, 112}, // moving down: the bottom quarter
        {0, -1, 0.75f, 1, 0, 0, 32, 24, 200, 96}, // moving up: the top three quarters
        {1, 0, 0.01f, 1, 31, 0, 1, 32, 215, 100}, // a sliver one pixel wide
        {-1, 0, 0.01f, 0, 0, 0, 0, 0, 0, 0},      // a window of width 0 is not drawn
    };
    for (const auto& c : cases) {
        drawing.recorder->Clear();
        board.numVisibelBalls = 0;
        board.ballMoveX = c.moveX;
        board.ballMoveY = c.moveY;
        const auto ball = WallBall(3, 200.0f, 100.0f);
        ball->visible = c.visible;
        ball->Draw(1);
        // The tally goes by the marble's visibility and not by what was drawn, so the case of
        // width 0 counts as shown too.
        EXPECT_EQ(board.numVisibelBalls, 1) << c.moveX << c.moveY << " " << c.visible;
        if (c.drawn == 0) {
            EXPECT_TRUE(Calls().empty());
            continue;
        }
        ASSERT_EQ(Calls().size(), 1u);
        const platform::DrawCall& call = Calls()[0];
        EXPECT_EQ(call.op, platform::DrawOp::ImageRect);
        EXPECT_EQ(call.image, Picture(3));
        EXPECT_EQ(call.source, (platform::Rect{c.sourceX, c.sourceY, c.width, c.height}))
            << c.moveX << c.moveY << " " << c.visible;
        EXPECT_EQ(call.x, c.x) << c.moveX << c.moveY << " " << c.visible;
        EXPECT_EQ(call.y, c.y) << c.moveX << c.moveY << " " << c.visible;
    }
}

// A wall marble starts with visibility 0. Of the three draws just the first counts: Draw(0) leaves
// the tallies alone, and a falling marble is not part of the wall's mass even when it is
// invisible.
TEST_F(BallDrawing, AHiddenWallMarbleDrawsNothingAndCountsAsHidden) {
    board.ballMoveX = 1;
    const auto hidden = WallBall(1);
    hidden->Draw(1);
    hidden->Draw(0);
    const auto falling = WallBall(1);
    falling->state = TBall::BALL_STATE_FALLING;
    falling->Draw(1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(board.numNotVisibelBalls, 1);
    EXPECT_EQ(board.numVisibelBalls, 0);
}

TEST_F(BallDrawing, AColourBeyondTheSevenPicturesDrawsNothingButCounts) {
    const auto ball = WallBall(7);
    ball->visible = 1.0f;
    ball->Draw(1);
    ball->ballColor = -1;
    ball->Draw(1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(board.numVisibelBalls, 2);
}

namespace {

// A recording backend that keeps every still run, as the processor backend does: a run it repeats makes no
// calls.
class RepeatingRecorder : public platform::RecordingBackend {
public:
    // The key is remembered here because EndStillRun does not receive it. Keys are never dropped,
    // so going back to an earlier look would also count as a repeat.
    bool RepeatStillRun(const std::uint64_t run, const platform::DrawState&) override {
        open_ = run;
        return kept_.contains(run);
    }
    void EndStillRun(const platform::DrawState&) override { kept_.insert(open_); }

private:
    std::set<std::uint64_t> kept_;
    std::uint64_t open_ = 0;
};

} // namespace

// While the player aims, the mass is repeated as it was drawn instead of drawing each marble again; its
// marbles are counted all the same for the moving wall, and anything that changes a marble's picture draws
// the mass anew.
TEST_F(BallDrawing, TheMassRepeatsWhileItsLookStaysAndIsCountedEitherWay) {
    const auto shown = WallBall(0, 40.0f, 40.0f);
    shown->visible = 1.0f;
    shown->fading = 1.0f;
    const auto comingOut = WallBall(1, 72.0f, 40.0f);
    comingOut->visible = 0.5f;
    WallBall(2, 104.0f, 40.0f); // hidden in the wall
    const auto dissolving = WallBall(3, 136.0f, 40.0f);
    dissolving->state = TBall::BALL_STATE_DISSOLVE;
    dissolving->visible = 0.5f;
    board.ballMoveY = 1;

    // This backend takes the place of the fixture's recorder, so the test reads its calls through
    // the reference and not through Calls().
    auto owned = std::make_unique<RepeatingRecorder>();
    RepeatingRecorder& recorder = *owned;
    platform::SetDrawBackend(std::move(owned));
    // The calls one frame of the mass made, with the tallies it left.
    const auto frame = [&] {
        // The tallies are not reset here. The second frame still expects 2 and 1, so
        // DrawLevelBalls has to start them anew even when the run is repeated.
        recorder.Clear();
        board.DrawLevelBalls();
        return std::tuple(recorder.Calls().size(), board.numVisibelBalls, board.numNotVisibelBalls);
    };
    const auto [calls, shownCount, hiddenCount] = frame();
    EXPECT_EQ(calls, 3u) << "the shown, the coming-out and the dissolving marble";
    EXPECT_EQ(shownCount, 2);
    EXPECT_EQ(hiddenCount, 1);
    EXPECT_EQ(frame(), std::tuple(std::size_t(0), 2, 1)) << "repeated, and counted";

    // The changes add up and their order matters: the pulse shows on a marble that already holds
    // the mass back, and "pulsing brighter" needs the counter made one step before. Each change
    // must lead to a look not drawn earlier, or the recorder would repeat it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"moved", [&] { shown->x += 1.0f; }},
        {"faded", [&] { shown->fading = 0.5f; }},
        {"further out", [&] { comingOut->visible = 0.75f; }},
        {"out another way", [&] { board.ballMoveY = 0; }},
        {"another colour", [&] { shown->ballColor = 4; }},
        {"dissolving", [&] { shown->state = TBall::BALL_STATE_DISSOLVE; }},
        {"holding the mass back", [&] { comingOut->stopsBallMovement = 1; }},
        {"pulsing on", [&] { board.warningPulse = TSineCounter::Create(0.0f, 360.0f, 1.2f, 0); }},
        {"pulsing brighter", [&] { board.warningPulse->ratio = 0.5f; }},
        {"its picture replaced", [&] { board.ballImgs[1]->image->image->SetHandle(1.0f, 1.0f); }},
        {"one more marble", [&] { WallBall(5, 168.0f, 40.0f)->visible = 1.0f; }},
    };
    // The first frame after a change must draw, and the second must make no calls, which shows
    // that the new look was kept in its turn.
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_GT(std::get<0>(frame()), 0u) << name;
        EXPECT_EQ(std::get<0>(frame()), 0u) << name << ", then still";
    }
}
