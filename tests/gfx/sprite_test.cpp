/*
 * Exercises TSprite through recorded drawing calls and through tick-by-tick runs of its animation,
 * glow, scale, rotation and movement. Drawing tests set the global draw state, draw, then compare
 * the recorded call with what the sprite held and with the state left behind. Timed tests set up a
 * run and call its Manage method once per tick; lengths are given in units of which five make a
 * tick, so 100 becomes 20 ticks. RunAnim gathers an animation's frames, ends and callbacks for
 * comparison with lists built by Repeat and Join. The draw state, the tick delta, the random
 * generator and the mouse are shared, so tests set them before relying on them.
 */
#include "gfx/sprite.hpp"

#include "common/vl_mouse.hpp"
#include "gfx/color.hpp"
#include "gfx/sprite_fixture.hpp"
#include "platform/random.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::BlendMode;
using platform::Rgb;

using Sprite = SpriteFixture;

// The colour left in the draw state after a tinted draw or a glow pass, whatever colour the caller
// had set before.
constexpr Rgb kWhite{255, 255, 255};

// What a run of logic ticks of the frame animation showed: the frame after each tick, the ticks (from 1)
// in which ManageAnim reported an end, and those in which the callback ran.
struct AnimRun {
    // One entry per tick, so index 0 is tick 1. The two lists below hold tick numbers instead and
    // stay empty when nothing happened.
    std::vector<int> frames;
    std::vector<int> ends;
    std::vector<int> callbacks;
};

// Replaces the sprite's stop callback for the length of the run, so a callback set earlier is
// lost. The sprite must already have its animation set up, and the counter carries on from
// wherever it stands.
AnimRun RunAnim(TSprite& sprite, const int ticks) {
    AnimRun run;
    // Declared ahead of the callback because the callback captures it by reference. ManageAnim
    // calls back from inside the loop, so the number recorded is the tick in progress.
    int tick = 0;
    sprite.AnimStoppedFunction = [&](TSprite&) {
        run.callbacks.push_back(tick);
        return 0;
    };
    for (tick = 1; tick <= ticks; ++tick) {
        if (sprite.ManageAnim() == 1) {
            run.ends.push_back(tick);
        }
        // Read after ManageAnim, so the list starts with the frame after the first step and not
        // with the starting frame. This is why a five-tick first frame shows up only four times in
        // the expected lists.
        run.frames.push_back(sprite.frame);
    }
    // The callback refers to this call's locals: it must not outlive them.
    sprite.AnimStoppedFunction = nullptr;
    return run;
}

std::vector<int> Repeat(const int value, const int count) {
    return std::vector<int>(std::size_t(count), value);
}

// Lets an expected run be written as stretches of equal frames: Join({Repeat(0, 4), {3}}) gives 0,
// 0, 0, 0, 3.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace

TEST_F(Sprite, NewSpriteDrawsFrameZeroPlainlyAndLeavesScaleRotationAndAlphaNeutral) {
    const auto sprite = TSprite::Create(Picture(40, 30), 100.0f, 50.0f);
    EXPECT_EQ(sprite->w, 40);
    EXPECT_EQ(sprite->h, 30);
    EXPECT_EQ(sprite->w2, 20.0f);
    EXPECT_EQ(sprite->h2, 15.0f);
    platform::SetBlend(BlendMode::Alpha);
    sprite->Draw();
    ASSERT_EQ(Calls().size(), 1u);
    const auto& call = Calls()[0];
    EXPECT_EQ(call.image, sprite->image->image.get());
    EXPECT_EQ(call.frame, 0);
    EXPECT_EQ(call.x, 100.0f);
    EXPECT_EQ(call.y, 50.0f);
    EXPECT_EQ(call.state.scaleX, 1.0f);
    EXPECT_EQ(call.state.rotation, 0.0f);
    EXPECT_EQ(call.state.alpha, 1.0f);
    EXPECT_EQ(call.state.blend, BlendMode::Alpha);
    const auto& after = platform::CurrentDrawState();
    EXPECT_EQ(after.scaleX, 1.0f);
    EXPECT_EQ(after.scaleY, 1.0f);
    EXPECT_EQ(after.rotation, 0.0f);
    EXPECT_EQ(after.alpha, 1.0f);
}

// What comes back after a draw is the neutral value, not the caller's. Scale and rotation go to 1
// and 0, alpha goes to 1 if the sprite set it, and colour goes to white if the sprite was tinted.
// With UseAlpha at 0 and no tint, the caller's 0.7 and {9, 8, 7} are both used for the draw and
// still there afterwards.
TEST_F(Sprite, DrawsWithItsScaleRotationAlphaAndTintAndPutsBackOnlyWhatItSet) {
    const struct {
        int useAlpha;
        bool tinted;
        float drawnAlpha;
        float alphaAfter;
        Rgb drawnColor;
        Rgb colorAfter;
    } cases[] = {
        {1, false, 0.5f, 1.0f, {9, 8, 7}, {9, 8, 7}},
        {1, true, 0.5f, 1.0f, {10, 20, 30}, kWhite},
        {0, false, 0.7f, 0.7f, {9, 8, 7}, {9, 8, 7}},
        {0, true, 0.7f, 0.7f, {10, 20, 30}, kWhite},
    };
    for (const auto& c : cases) {
        // The recorder and the draw state outlive a pass of the loop. Without the clear the call
        // count would grow from case to case, and without fresh colour and alpha a case would
        // start from what the last one left.
        recorder->Clear();
        platform::SetColor(9, 8, 7);
        platform::SetAlpha(0.7f);
        const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
        sprite->SetScaleXY(2.0f, 3.0f);
        // The base scale multiplies the sprite's own: 2 * 1.5 gives the drawn 3, and 3 * 0.5 gives
        // 1.5.
        sprite->BaseScaleX = 1.5f;
        sprite->BaseScaleY = 0.5f;
        sprite->Rotation = 30.0f;
        sprite->Alpha = 0.5f;
        sprite->UseAlpha = c.useAlpha;
        if (c.tinted) {
            // The tint's fourth value of 0.1 must not reach the drawing: the expected alpha stays
            // 0.5 from the sprite or 0.7 from the caller.
            sprite->Color = TColor::Create(10, 20, 30, 0.1f);
        }
        sprite->Draw();
        ASSERT_EQ(Calls().size(), 1u);
        const auto& drawn = Calls()[0].state;
        EXPECT_EQ(drawn.scaleX, 3.0f);
        EXPECT_EQ(drawn.scaleY, 1.5f);
        EXPECT_EQ(drawn.rotation, 30.0f);
        EXPECT_FLOAT_EQ(drawn.alpha, c.drawnAlpha) << c.useAlpha << c.tinted;
        EXPECT_EQ(drawn.color, c.drawnColor) << c.useAlpha << c.tinted;
        const auto& after = platform::CurrentDrawState();
        EXPECT_EQ(after.scaleX, 1.0f);
        EXPECT_EQ(after.rotation, 0.0f);
        EXPECT_FLOAT_EQ(after.alpha, c.alphaAfter);
        EXPECT_EQ(after.color, c.colorAfter);
    }
}

// Halves round upwards, not away from zero: 10.5 is drawn at 11 but -2.5 at -2, where std::round
// would give -3. The rounding applies to the drawn position.
TEST_F(Sprite, DrawsAtItsOffsetWhileUseOffsetIsSetAndAtWholePixelsWhenRounding) {
    const struct {
        float x, y;
        int useOffset;
        float offx, offy;
        int round;
        float drawnX, drawnY;
    } cases[] = {
        {10.4f, 20.6f, 0, 5.0f, 5.0f, 0, 10.4f, 20.6f},
        {10.4f, 20.6f, 1, 5.0f, -5.0f, 0, 15.4f, 15.6f},
        {10.4f, 20.6f, 0, 5.0f, 5.0f, 1, 10.0f, 21.0f},
        {10.4f, 20.6f, 1, 0.2f, 0.0f, 1, 11.0f, 21.0f}, // the offset is added before rounding
        {10.5f, -2.5f, 0, 0.0f, 0.0f, 1, 11.0f, -2.0f},
    };
    for (const auto& c : cases) {
        recorder->Clear();
        const auto sprite = TSprite::Create(Picture(10, 10), c.x, c.y);
        sprite->UseOffset = c.useOffset;
        sprite->offx = c.offx;
        sprite->offy = c.offy;
        sprite->RoundCoords = c.round;
        sprite->Draw();
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_FLOAT_EQ(Calls()[0].x, c.drawnX) << c.x << " " << c.useOffset << " " << c.round;
        EXPECT_FLOAT_EQ(Calls()[0].y, c.drawnY) << c.y << " " << c.useOffset << " " << c.round;
    }
}

// The shadow sits at position plus sprite offset plus shadow offset: 100 + 10 + 4 = 114 across and
// 50 + 0 + 5 = 55 down. Its alpha is the sprite's times the shadow's, 0.8 * 0.5 = 0.4, even when
// UseAlpha is 0. An untinted sprite must then be drawn in the caller's colour again, not in the
// shadow's black.
TEST_F(Sprite, ShadowIsDrawnFirstInBlackAtItsOffsetAndTheColourComesBack) {
    const struct {
        bool tinted;
        int useAlpha;
        Rgb imageColor;
        float imageAlpha;
    } cases[] = {
        {false, 1, {200, 100, 50}, 0.8f},
        {true, 1, {1, 2, 3}, 0.8f},
        {false, 0, {200, 100, 50}, 0.8f}, // the shadow leaves the sprite's alpha, not the caller's
    };
    for (const auto& c : cases) {
        recorder->Clear();
        platform::SetColor(200, 100, 50);
        platform::SetAlpha(0.3f);
        const auto sprite = TSprite::Create(Picture(10, 10), 100.0f, 50.0f);
        sprite->SetShadow(1, 4.0f, 5.0f, 0.5f);
        sprite->Alpha = 0.8f;
        sprite->UseAlpha = c.useAlpha;
        sprite->UseOffset = 1;
        sprite->offx = 10.0f;
        if (c.tinted) {
            sprite->Color = TColor::Create(1, 2, 3, 1.0f);
        }
        sprite->Draw();
        ASSERT_EQ(Calls().size(), 2u);
        const auto& shadow = Calls()[0];
        EXPECT_EQ(shadow.x, 114.0f);
        EXPECT_EQ(shadow.y, 55.0f);
        EXPECT_EQ(shadow.state.color, (Rgb{0, 0, 0}));
        EXPECT_FLOAT_EQ(shadow.state.alpha, 0.4f);
        const auto& image = Calls()[1];
        EXPECT_EQ(image.x, 110.0f);
        EXPECT_EQ(image.state.color, c.imageColor);
        EXPECT_FLOAT_EQ(image.state.alpha, c.imageAlpha);
    }
    // Speaks for the last case, where UseAlpha is 0: the 0.8 put in place after the shadow stays,
    // so the caller's 0.3 is gone.
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.8f);
}

// The glow level becomes a grey by truncation, 0.5 * 255 = 127.5 giving 127. A glow of 0 still
// costs a second pass, drawn in black. The caller's Solid blend holds for the first pass but is
// replaced by Alpha at the end.
TEST_F(Sprite, GlowPassAddsTheSpriteInLightBlendAndLeavesAlphaBlendAndWhite) {
    const struct {
        float glow;
        int shadow;
        Rgb glowColor;
    } cases[] = {{0.0f, 0, {0, 0, 0}}, {0.5f, 0, {127, 127, 127}}, {1.0f, 1, kWhite}};
    for (const auto& c : cases) {
        recorder->Clear();
        platform::SetBlend(BlendMode::Solid);
        platform::SetColor(9, 9, 9);
        const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
        sprite->SetGlow(1, c.glow, 0.0f, 0.0f, 1.0f);
        sprite->Shadow = c.shadow;
        sprite->Draw();
        // Draws per pass. With a shadow each pass draws shadow then picture, so four calls are
        // recorded and the pictures are at 1 and 3; without one there are two calls and they are
        // at 0 and 1.
        const std::size_t pass = c.shadow != 0 ? 2u : 1u;
        ASSERT_EQ(Calls().size(), 2 * pass) << c.glow;
        EXPECT_EQ(Calls()[pass - 1].state.blend, BlendMode::Solid);
        EXPECT_EQ(Calls()[2 * pass - 1].state.blend, BlendMode::Light);
        EXPECT_EQ(Calls()[2 * pass - 1].state.color, c.glowColor) << c.glow;
        EXPECT_EQ(platform::GetBlend(), BlendMode::Alpha);
        EXPECT_EQ(platform::GetColor(), kWhite);
    }
}

// The given picture stands in for one draw only. AlternativeImage must be empty again afterwards,
// or the following DoDraw would show the wrong picture. The colour levels are truncated as for the
// glow, 0.5 giving 127, and the result 1 says that something was drawn.
TEST_F(Sprite, DrawLightDrawsTheGivenPictureAndThenTheSpriteItsOwnAgain) {
    const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
    const auto state = Picture(10, 10);
    EXPECT_EQ(sprite->DrawLight(1.0f, 1.0f, 0.5f, 0.0f, state), 1);
    sprite->DoDraw();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].image, state->image.get());
    EXPECT_EQ(Calls()[0].state.color, (Rgb{255, 127, 0}));
    EXPECT_EQ(Calls()[1].image, sprite->image->image.get());
    EXPECT_EQ(sprite->AlternativeImage, nullptr);
}

TEST_F(Sprite, InvisibleSpriteDrawsNothingAndLeavesTheStateAsItWas) {
    platform::SetBlend(BlendMode::Solid);
    platform::SetColor(1, 2, 3);
    platform::SetAlpha(0.4f);
    platform::SetScale(2.0f, 2.0f);
    platform::SetRotation(45.0f);
    // Held by value, so that it keeps the state from before the draws even if they change the live
    // one.
    const platform::DrawState before = platform::CurrentDrawState();
    const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
    sprite->visible = 0;
    sprite->SetGlow(1, 1.0f, 0.0f, 0.0f, 1.0f);
    sprite->Color = TColor::Create(50, 50, 50, 1.0f);
    sprite->Draw();
    // The result 0 reports that nothing was drawn; the visibility decides this even though no
    // picture is passed.
    EXPECT_EQ(sprite->DrawLight(1.0f, 1.0f, 1.0f, 1.0f, nullptr), 0);
    EXPECT_TRUE(Calls().empty());
    const auto& after = platform::CurrentDrawState();
    EXPECT_EQ(after.blend, before.blend);
    EXPECT_EQ(after.color, before.color);
    EXPECT_EQ(after.alpha, before.alpha);
    EXPECT_EQ(after.scaleX, before.scaleX);
    EXPECT_EQ(after.rotation, before.rotation);
}

// Unlike Draw, this path ignores the visible flag. The picture lands at 100 + 1 - 10 = 91 and 100
// + 2 - 20 = 82, and the shadow 3 further each way at 94 and 85.
TEST_F(Sprite, DrawWithOffsetSubtractsTheScrollFromSpriteAndShadowEvenWhenInvisible) {
    gameHost->ScrollX = 10.0f;
    gameHost->ScrollY = 20.0f;
    const auto sprite = TSprite::Create(Picture(10, 10), 100.0f, 100.0f);
    sprite->visible = 0;
    sprite->SetShadow(1, 3.0f, 3.0f, 0.5f);
    sprite->UseOffset = 1;
    sprite->offx = 1.0f;
    sprite->offy = 2.0f;
    sprite->ScaleX = 2.0f;
    sprite->DrawWithOffset();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].x, 94.0f);
    EXPECT_EQ(Calls()[0].y, 85.0f);
    EXPECT_EQ(Calls()[1].x, 91.0f);
    EXPECT_EQ(Calls()[1].y, 82.0f);
    EXPECT_EQ(Calls()[1].state.scaleX, 2.0f);
    EXPECT_EQ(platform::GetScaleX(), 1.0f);
}

// The counter runs down from 20, and the frame changes when it reaches 15, 10 and 5, at ticks 5,
// 10 and 15. From tick 20 on it is parked at 0.01 instead of 0, which keeps the last frame on
// show, and each further tick reports the end and calls back again.
TEST_F(Sprite, ForwardRunShowsEachFrameForItsLengthAndEndsInEveryTickOnceStopped) {
    const auto sprite = TSprite::Create(Picture(10, 10, 4), 0.0f, 0.0f);
    sprite->SetupAnim(4, 100, 0, 0, 0, 0, 0);
    EXPECT_EQ(sprite->AnimLength, 20);
    EXPECT_EQ(sprite->FrameLength, 5.0f);
    EXPECT_EQ(sprite->AnimCounter, 20.0f);
    const AnimRun run = RunAnim(*sprite, 22);
    EXPECT_EQ(run.frames, Join({Repeat(0, 4), Repeat(1, 5), Repeat(2, 5), Repeat(3, 8)}));
    EXPECT_EQ(run.ends, (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(run.callbacks, run.ends);
    EXPECT_EQ(sprite->AnimCounter, 0.01f);
    sprite->Draw();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].frame, 3);
}

TEST_F(Sprite, LoopingRunWrapsWithItsOvershootAndCallsBackAtEveryWrap) {
    const auto sprite = TSprite::Create(Picture(10, 10, 4), 0.0f, 0.0f);
    sprite->SetupAnim(4, 100, 0, 0, 0, 0, 1);
    const AnimRun run = RunAnim(*sprite, 20);
    EXPECT_EQ(run.ends, std::vector<int>{20});
    EXPECT_EQ(run.callbacks, std::vector<int>{20});
    EXPECT_EQ(sprite->AnimCounter, 20.0f);
    EXPECT_EQ(sprite->frame, 0);
    // Overshoot is carried into the next loop: 0.2 - 0.4 = -0.2, and adding the length of 20 gives
    // 19.8. Restarting at exactly 20 would make loops drift when ticks are not whole.
    sprite->AnimCounter = 0.2f;
    Delta() = 0.4f;
    EXPECT_EQ(sprite->ManageAnim(), 1);
    EXPECT_FLOAT_EQ(sprite->AnimCounter, 19.8f);
}

// The first loop ends at tick 20 with a callback. The second ends at tick 40, clears Loop and
// parks the counter without one. At tick 41 the sprite is an ordinary stopped run, so the callback
// comes then. Direction and reverse together decide which end it parks at; reverse alone decides
// whether frame 3 or frame 0 is last.
TEST_F(Sprite, LoopCountStopsTheRunAtItsLastLoopWithoutTheCallback) {
    const struct {
        int dir;
        int reverse;
        float parkedAt; // the end the run stops at, on its last frame
        int lastFrame;
    } cases[] = {{0, 0, 0.01f, 3}, {1, 0, 20.0f, 3}, {0, 1, 20.0f, 0}, {1, 1, 0.01f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << " reverse " << c.reverse);
        const auto sprite = TSprite::Create(Picture(10, 10, 4), 0.0f, 0.0f);
        sprite->SetupAnim(4, 100, c.dir, c.reverse, 0, 0, 1);
        sprite->LoopCount = 2;
        const AnimRun run = RunAnim(*sprite, 41);
        EXPECT_EQ(run.ends, (std::vector<int>{20, 40, 41}));
        EXPECT_EQ(run.callbacks, (std::vector<int>{20, 41}));
        EXPECT_EQ(sprite->Loop, 0);
        EXPECT_EQ(sprite->LoopCount, 0);
        EXPECT_EQ(sprite->AnimCounter, c.parkedAt);
        EXPECT_EQ(sprite->frame, c.lastFrame);
    }
}

TEST_F(Sprite, PingPongTurnsAtBothEndsOneFrameInWithoutTheCallback) {
    const auto sprite = TSprite::Create(Picture(10, 10, 4), 0.0f, 0.0f);
    sprite->SetupAnim(4, 100, 0, 0, 0, 1, 0);
    const AnimRun run = RunAnim(*sprite, 35);
    EXPECT_EQ(run.ends, (std::vector<int>{20, 35}));
    EXPECT_TRUE(run.callbacks.empty());
    // Down to 0, reflected to 5 (frame 3), up through frames 2, 1, 0 to 20, reflected to 15 (frame 1).
    EXPECT_EQ(run.frames, Join({Repeat(0, 4),
                                Repeat(1, 5),
                                Repeat(2, 5),
                                Repeat(3, 5),
                                {3},
                                Repeat(2, 5),
                                Repeat(1, 5),
                                Repeat(0, 4),
                                {1}}));
    // Each turn flips the reverse flag, so two turns bring it back to its starting value.
    EXPECT_EQ(sprite->AnimReverse, 0);
    EXPECT_EQ(sprite->AnimCounter, 15.0f);
}

// The mirror image of the run above: the counter climbs to 20, is reflected to 15, falls to 0 and
// is reflected to 5. The frames come out the same because counting up maps low counters to low
// frames.
TEST_F(Sprite, CountingUpPingPongTurnsAtBothEndsToo) {
    const auto sprite = TSprite::Create(Picture(10, 10, 4), 0.0f, 0.0f);
    sprite->SetupAnim(4, 100, 1, 0, 0, 1, 0);
    const AnimRun run = RunAnim(*sprite, 35);
    EXPECT_EQ(run.ends, (std::vector<int>{20, 35}));
    EXPECT_EQ(run.frames, Join({Repeat(0, 4),
                                Repeat(1, 5),
                                Repeat(2, 5),
                                Repeat(3, 5),
                                {3},
                                Repeat(2, 5),
                                Repeat(1, 5),
                                Repeat(0, 4),
                                {1}}));
}

// No tick passes before the draw, so this shows the starting position itself. Counting up without
// reverse starts at exactly 0, and there the still picture's ImageFrame of 2 is drawn instead of a
// frame of the run. The reversed downward run starts at 0.01 and so shows its own frame 3.
TEST_F(Sprite, StartPositionOfARunFollowsItsCountingDirectionAndReverse) {
    const struct {
        int dir;
        int reverse;
        float counter;
        int drawnFrame;
    } cases[] = {{0, 0, 20.0f, 0}, {0, 1, 0.01f, 3}, {1, 0, 0.0f, 2}, {1, 1, 20.0f, 3}};
    for (const auto& c : cases) {
        recorder->Clear();
        const auto sprite = TSprite::Create(Picture(10, 10, 4), 0.0f, 0.0f);
        sprite->ImageFrame = 2;
        sprite->SetupAnim(4, 100, c.dir, c.reverse, 0, 0, 0);
        EXPECT_EQ(sprite->AnimCounter, c.counter) << c.dir << c.reverse;
        sprite->Draw();
        EXPECT_EQ(Calls()[0].frame, c.drawnFrame) << c.dir << c.reverse;
    }
}

TEST_F(Sprite, RandomStartLiesWithinTheRunAndStopAnimReturnsToTheStillPicture) {
    // A fixed seed makes the twenty starts repeatable. The lower limit is 0.01, not 0, and the
    // full length of 20 is excluded.
    platform::GameRandom().Seed(7);
    const auto sprite = TSprite::Create(Picture(10, 10, 4), 0.0f, 0.0f);
    for (int i = 0; i < 20; ++i) {
        sprite->SetupAnim(4, 100, 0, 0, 1, 0, 1);
        EXPECT_GE(sprite->AnimCounter, 0.01f);
        EXPECT_LT(sprite->AnimCounter, 20.0f);
    }
    sprite->StopAnim();
    EXPECT_EQ(sprite->FramesTotal, 1);
    // Set by hand to show that ManageAnim leaves the frame alone once StopAnim has put the counter
    // at 0.
    sprite->frame = 2;
    EXPECT_EQ(sprite->ManageAnim(), 0);
    EXPECT_EQ(sprite->AnimCounter, 0.0f);
    EXPECT_EQ(sprite->frame, 2);
}

// The speed advances a phase: 360 ticks * 0.25 = 90, half of 180, where the glow peaks at 0.5.
// Another 360 ticks reach 180 and bring it back to the bottom.
TEST_F(Sprite, PulsingGlowRisesToItsHighestAndFallsBackEvery180OverSpeedTicks) {
    const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
    sprite->SetGlow(3, 0.0f, 0.25f, 0.0f, 0.5f);
    EXPECT_EQ(sprite->GlowRange, 0.5f);
    for (int tick = 0; tick < 360; ++tick) {
        sprite->ManageGlow();
    }
    EXPECT_NEAR(sprite->Glow, 0.5f, 1e-5f);
    for (int tick = 0; tick < 360; ++tick) {
        sprite->ManageGlow();
    }
    EXPECT_NEAR(sprite->Glow, 0.0f, 1e-3f);
}

// In mode 2 the glow goes 0.5, 0.3, 0.1 and then, in place of -0.1, exactly 0. Modes 0 and 1
// ignore the speed.
TEST_F(Sprite, FadingGlowFallsBySpeedAndStopsAtZeroWhileOtherModesHold) {
    const struct {
        int mode;
        float afterThreeTicks;
    } cases[] = {{2, 0.0f}, {1, 0.5f}, {0, 0.5f}};
    for (const auto& c : cases) {
        const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
        sprite->SetGlow(c.mode, 0.5f, 0.2f, 0.0f, 1.0f);
        sprite->ManageGlow();
        if (c.mode == 2) {
            EXPECT_FLOAT_EQ(sprite->Glow, 0.3f);
        }
        sprite->ManageGlow();
        sprite->ManageGlow();
        EXPECT_EQ(sprite->Glow, c.afterThreeTicks) << c.mode;
    }
}

// A vertical scale of 0 means the same as the horizontal one. A length of 50 gives 10 ticks, so
// the last two of the twelve calls add nothing: 1 + 10 * 0.1 = 2 and 1 - 10 * 0.05 = 0.5.
TEST_F(Sprite, ScaleRunAddsItsSpeedsForItsTicksAndNoMore) {
    const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
    sprite->SetScaleXY(2.0f, 0.0f);
    EXPECT_EQ(sprite->ScaleY, 2.0f);
    sprite->SetScaleXY(2.0f, 3.0f);
    EXPECT_EQ(sprite->ScaleY, 3.0f);
    EXPECT_EQ(sprite->Width(), 20.0f);
    EXPECT_EQ(sprite->Height(), 30.0f);
    sprite->ClearScale();
    sprite->SetupScale(0.1f, -0.05f, 50);
    EXPECT_EQ(sprite->ScaleLength, 10);
    for (int tick = 0; tick < 12; ++tick) {
        sprite->ManageScale();
    }
    EXPECT_FLOAT_EQ(sprite->ScaleX, 2.0f);
    EXPECT_FLOAT_EQ(sprite->ScaleY, 0.5f);
}

TEST_F(Sprite, RotationLoopsWithinAFullTurnWhileATimedOneRunsForItsTicks) {
    const struct {
        float start;
        float speed;
        float after;
    } loops[] = {{359.5f, 1.0f, 0.5f}, {0.5f, -1.0f, 359.5f}, {90.0f, 2.0f, 92.0f}};
    for (const auto& c : loops) {
        const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
        sprite->SetupRotation(c.speed, 0, 1, 0);
        sprite->Rotation = c.start;
        sprite->ManageRotation();
        EXPECT_FLOAT_EQ(sprite->Rotation, c.after) << c.start;
    }
    // A timed rotation is not wrapped: 25 gives 5 ticks, and 355 + 5 * 2 = 365 stays above a full
    // turn. The three extra calls change nothing.
    const auto timed = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
    timed->Rotation = 355.0f;
    timed->SetupRotation(2.0f, 25, 0, 0);
    for (int tick = 0; tick < 8; ++tick) {
        timed->ManageRotation();
    }
    EXPECT_FLOAT_EQ(timed->Rotation, 365.0f);
    platform::GameRandom().Seed(3);
    timed->SetupRotation(1.0f, 0, 1, 1);
    EXPECT_GE(timed->Rotation, 0.0f);
    EXPECT_LT(timed->Rotation, 360.0f);
    EXPECT_EQ(timed->RotationLoop, 1);
}

// The first Move leaves y at 10 because the velocity was still 0; the second adds the 0.1 gained
// from gravity. MoveOriginalCoords does the same on ox, scaled by the delta: 10 + 2 * 0.5 = 11,
// with dx falling to 1.5 and x untouched. ScaleOriginalCoords then derives x from ox, 11 * 2 = 22.
TEST_F(Sprite, MoveUsesTheOldVelocityThenAddsGravity) {
    const auto sprite = TSprite::Create(Picture(10, 10), 10.0f, 10.0f);
    sprite->ygravity = 0.1f;
    sprite->Move();
    EXPECT_EQ(sprite->y, 10.0f);
    EXPECT_FLOAT_EQ(sprite->dy, 0.1f);
    sprite->Move();
    EXPECT_FLOAT_EQ(sprite->y, 10.1f);
    sprite->dx = 2.0f;
    sprite->xgravity = -1.0f;
    Delta() = 0.5f;
    sprite->StoreOriginalCoords();
    sprite->MoveOriginalCoords();
    EXPECT_EQ(sprite->ox, 11.0f);
    EXPECT_EQ(sprite->x, 10.0f);
    EXPECT_EQ(sprite->dx, 1.5f);
    sprite->BaseScaleX = 2.0f;
    sprite->ScaleOriginalCoords();
    EXPECT_EQ(sprite->x, 22.0f);
}

TEST_F(Sprite, MoveForwardHeadsUpAtZeroDegreesAndTurnsClockwise) {
    const struct {
        float rotation;
        float dx, dy;
    } cases[] = {{0.0f, 0.0f, -2.0f}, {90.0f, 2.0f, 0.0f}, {180.0f, 0.0f, 2.0f}, {270.0f, -2.0f, 0.0f}};
    for (const auto& c : cases) {
        const auto sprite = TSprite::Create(Picture(10, 10), 100.0f, 100.0f);
        sprite->Rotation = c.rotation;
        sprite->speed = 2.0f;
        sprite->MoveForward();
        EXPECT_NEAR(sprite->x, 100.0f + c.dx, 1e-5f) << c.rotation;
        EXPECT_NEAR(sprite->y, 100.0f + c.dy, 1e-5f) << c.rotation;
    }
}

// The clamp also covers the edge being moved away from. MoveRight from 5 would reach 6, but half
// the width of 40 holds x at 20; MoveLeft from 790 ends at 800 - 20 = 780. The vertical moves use
// half of 20 in the same way.
TEST_F(Sprite, DirectionMovesStayOnTheScreenByTheHalfSize) {
    const auto sprite = TSprite::Create(Picture(40, 20), 5.0f, 300.0f);
    sprite->xspeed = 1.0f;
    sprite->yspeed = 1.0f;
    sprite->MoveRight();
    EXPECT_EQ(sprite->x, 20.0f);
    sprite->x = 790.0f;
    sprite->MoveLeft();
    EXPECT_EQ(sprite->x, 780.0f);
    sprite->y = 5.0f;
    sprite->MoveDown();
    EXPECT_EQ(sprite->y, 10.0f);
    sprite->y = 595.0f;
    sprite->MoveUp();
    EXPECT_EQ(sprite->y, 590.0f);
}

// A sprite is out once its whole box has left the 800 by 600 screen, and touching the edge still
// counts as in. With the handle at the centre the limits are 20 beyond each edge; with it at the
// corner they are -40 on the left and top and 800 on the right.
TEST_F(Sprite, OutOfBoundsCountsTheLimitsAsInside) {
    const struct {
        int midHandle;
        float x, y;
        int out;
    } cases[] = {
        {1, -20.0f, 300.0f, 0}, {1, -20.5f, 300.0f, 1}, {1, 820.0f, 300.0f, 0},
        {1, 820.5f, 300.0f, 1}, {1, 400.0f, 620.5f, 1}, {0, -40.0f, 600.0f, 0},
        {0, -40.5f, 0.0f, 1},   {0, 800.5f, 0.0f, 1},   {0, 0.0f, -40.5f, 1},
    };
    for (const auto& c : cases) {
        const auto sprite = TSprite::Create(Picture(40, 40, 1, c.midHandle), c.x, c.y);
        EXPECT_EQ(sprite->OutOfBounds(), c.out) << c.midHandle << " " << c.x << " " << c.y;
    }
}

TEST_F(Sprite, AttachedSpriteMovesWithTheVelocityAndDiesOnlyWhenKillFlagIsOne) {
    int kills = 0;
    // Counts its kills in the test's own variable, so the number can still be read after the
    // sprite has dropped it.
    struct Counted : TSprite {
        explicit Counted(int& counter) : kills(counter) {}
        int Kill() override {
            ++kills;
            return TSprite::Kill();
        }
        int& kills;
    };
    for (const int flag : {1, 2}) {
        kills = 0;
        const auto sprite = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
        sprite->AttachedSprite = std::make_shared<Counted>(kills);
        sprite->dx = 3.0f;
        sprite->dy = -1.0f;
        sprite->ygravity = 5.0f;
        // Passes on the velocity alone: gravity is 5, yet the attached sprite moves by just 3 and
        // -1.
        sprite->MoveAttachedSprite();
        EXPECT_EQ(sprite->AttachedSprite->x, 3.0f);
        EXPECT_EQ(sprite->AttachedSprite->y, -1.0f);
        sprite->KillAttachedSprite = flag;
        sprite->Kill();
        EXPECT_EQ(kills, flag == 1 ? 1 : 0);
        EXPECT_EQ(sprite->AttachedSprite, nullptr);
    }
    // Two sprites attached to each other must not make Kill recurse without end. Both links have
    // to be empty afterwards, since shared pointers in a ring would keep the pair alive.
    const std::shared_ptr<TSprite> a = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
    const std::shared_ptr<TSprite> b = TSprite::Create(Picture(10, 10), 0.0f, 0.0f);
    a->AttachedSprite = b;
    b->AttachedSprite = a;
    a->Kill();
    EXPECT_EQ(a->AttachedSprite, nullptr);
    EXPECT_EQ(b->AttachedSprite, nullptr);
}

TEST_F(Sprite, SetNameUpperCasesAndCentreMidHandlesThePictureAndAPictureLessSpriteDrawsNothing) {
    const auto picture = Picture(40, 30, 1, 0);
    const auto sprite = TSprite::Create(picture, 0.0f, 0.0f);
    sprite->SetName("Play Button");
    EXPECT_EQ(sprite->name, "PLAY BUTTON");
    sprite->Centre();
    // Centre changes the handle on the picture itself, so other sprites sharing that picture are
    // affected too.
    EXPECT_EQ(picture->midhandled, 1);
    EXPECT_EQ(sprite->x, 400.0f);
    EXPECT_EQ(sprite->y, 300.0f);
    sprite->CentreX(120);
    EXPECT_EQ(sprite->y, 120.0f);
    const auto bare = TSprite::Create(nullptr, 1.0f, 2.0f);
    bare->w = 7;
    bare->GetSize();
    EXPECT_EQ(bare->w, 7);
    bare->Draw();
    EXPECT_TRUE(Calls().empty());
}

// The position is truncated to 10 and 20 first, and both edges count as over: 10 to 50 across and
// 20 to 40 down. It is taken as the top left corner although the picture is handled at its centre.
TEST_F(Sprite, MouseIsOverTheBoxFromThePositionAsTopLeftCorner) {
    const VLMouse saved = vmouse();
    const auto sprite = TSprite::Create(Picture(40, 20), 10.7f, 20.2f);
    const struct {
        int x, y;
        int over;
    } cases[] = {{10, 20, 1}, {50, 40, 1}, {9, 30, 0}, {51, 30, 0}, {30, 41, 0}, {30, 19, 0}};
    for (const auto& c : cases) {
        vmouse().x = c.x;
        vmouse().y = c.y;
        EXPECT_EQ(vlCheckMouseOverButton(sprite.get()), c.over) << c.x << " " << c.y;
    }
    EXPECT_EQ(vlCheckMouseOverButton(nullptr), 0);
    // The mouse is shared by the whole program, so its earlier state is put back for later tests.
    vmouse() = saved;
}
