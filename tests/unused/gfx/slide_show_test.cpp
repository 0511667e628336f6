/*
 * Tests slides that pass through an in, a hold and an out stage, the show that strings them
 * together, and text lines that glide along segments. Stage lengths are given in milliseconds and
 * kept as ticks, 200 a second at speed 1. The show's Manage returns 2 when it moves on to the next
 * slide and 1 when the last one ends. Drawing is judged from the recorded calls and from the white
 * colour left behind.
 */
#include "unused/gfx/slide_line_list.hpp"
#include "unused/gfx/slide_show.hpp"
#include "unused/gfx/transition_effect.hpp"

#include "gfx/color.hpp"
#include "gfx/sprite_fixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::BlendMode;
using platform::DrawOp;

using SlideShow = SpriteFixture;
using SlideLine = SpriteFixture;

using Effect = std::shared_ptr<TTransitionEffect>;

// A positive scrollX moves the picture to the left.
Effect Stage(const int kind, const int ms, const float scrollX = 0.0f) {
    auto effect = TTransitionEffect::Create(kind, ms);
    effect->ScrollSpeedX = scrollX;
    return effect;
}

} // namespace

TEST_F(SlideShow, EffectLengthIsInWholeTicksAtTheGameSpeed) {
    // 1000 ms are 200 ticks; at speed 1.5 that is 133.3, cut to 133.
    const struct {
        float speed;
        int length;
    } cases[] = {{1.0f, 200}, {1.5f, 133}};
    for (const auto& c : cases) {
        gameHost->CurrentSpeed = c.speed;
        const auto effect = TTransitionEffect::Create(TTransitionEffect::FadeIn, 1000);
        effect->MaskImage = Picture(4, 4);
        const auto copy = effect->CreateCopy();
        EXPECT_EQ(copy->Length, c.length);
        EXPECT_EQ(copy->EffectType, TTransitionEffect::FadeIn);
        EXPECT_EQ(copy->MaskImage, effect->MaskImage);
    }
}

TEST_F(SlideShow, MovesOnAfterEachSlideAndFinishesAfterTheLast) {
    const auto show = TSlideShow::Create();
    // Null in and out stages are skipped, so a slide lasts its hold of 100 ticks.
    const auto first = show->AddSlide("", 0, 1, nullptr, Stage(0, 500), nullptr);
    const auto second = show->AddSlide("", 0, 1, nullptr, Stage(0, 500), nullptr);
    std::vector<std::pair<int, int>> results; // tick, result
    for (int tick = 1; tick <= 250; ++tick) {
        if (const int result = show->Manage(); result != 0) {
            results.emplace_back(tick, result);
        }
    }
    // After the last slide the finished show returns 0 again, whereas the empty one below answers
    // 1 at once.
    EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{100, 2}, {200, 1}}));
    EXPECT_EQ(second->LastSlide, first);
    EXPECT_EQ(show->Finished, 1);
    EXPECT_EQ(show->CurrentSlide, 1);
    EXPECT_EQ(show->Draw(), 0);
    EXPECT_TRUE(Calls().empty());

    const auto empty = TSlideShow::Create();
    EXPECT_EQ(empty->Manage(), 1);
    EXPECT_EQ(empty->Draw(), 0);
}

TEST_F(SlideShow, RunsInHoldAndOutStagesWithTheirScrollUnlessItsOwnMovementSaysNo) {
    // The stages take 10, 20 and 10 ticks, which puts the end at tick 40.
    const auto slide = TSlide::Create("", 0, 0, Stage(1, 50, 1.0f), Stage(0, 100, 2.0f), Stage(2, 50));
    int ownTicks = 0;
    // Returning 0 stops the scroll but not the stage's time, so the end does not move.
    slide->UserManage = [&](TSlide&) { return ++ownTicks > 5 ? 1 : 0; }; // holds the slide for 5 ticks
    std::vector<int> ends;
    for (int tick = 1; tick <= 45; ++tick) {
        if (slide->Manage() == 1) {
            ends.push_back(tick);
        }
    }
    EXPECT_EQ(ends, std::vector<int>{40});
    EXPECT_EQ(slide->CurrentEffect, slide->OutEffect);
    EXPECT_FLOAT_EQ(slide->x, -(5 * 1.0f + 20 * 2.0f)); // in: 10 ticks less the 5 held; hold: 20 ticks
}

TEST_F(SlideShow, FadeDarkensTheScreenByHowFarTheStageHasRun) {
    // Kind 1 starts dark and clears, kind 2 starts clear and darkens. A stage has 100 ticks, so 99
    // is the last count before it ends.
    const struct {
        int kind;
        int ticks;
        float dark;
    } cases[] = {{1, 0, 1.0f}, {1, 50, 0.5f}, {1, 99, 0.01f}, {2, 0, 0.0f}, {2, 25, 0.25f}};
    for (const auto& c : cases) {
        recorder->Clear();
        const auto slide = TSlide::Create("", 0, 1, Stage(c.kind, 500), nullptr, nullptr);
        slide->Image = Picture(40, 30);
        slide->CentreCoords();
        for (int tick = 0; tick < c.ticks; ++tick) {
            slide->Manage();
        }
        slide->Draw();
        // The picture comes first, then the screen-wide rectangle that dims it.
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[0].op, DrawOp::Image);
        EXPECT_EQ(Calls()[0].x, 400.0f);
        EXPECT_EQ(Calls()[0].state.blend, BlendMode::Solid);
        const auto& dim = Calls()[1];
        EXPECT_EQ(dim.op, DrawOp::Rect);
        EXPECT_EQ(dim.width, 800.0f);
        EXPECT_NEAR(dim.state.alpha, c.dark, 1e-5) << c.kind << " " << c.ticks;
        EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
    }
}

TEST_F(SlideShow, CrossFadeDrawsThePreviousSlideBeneathAndMovesItOn) {
    const auto show = TSlideShow::Create();
    const auto first = show->AddSlide("", 0, 1, nullptr, Stage(0, 500), Stage(0, 500, 1.0f));
    const auto second = show->AddSlide("", 0, 1, Stage(3, 500), nullptr, nullptr);
    first->Image = Picture(40, 30);
    first->scale = 2.0f;
    second->Image = Picture(40, 30);
    for (auto slide : {first, second}) {
        slide->CentreCoords();
    }
    // 200 ticks use up the first slide's hold and out stages; the other 25 are a quarter of the
    // second's cross-fade, during which the first scrolls on from 300 to 275.
    for (int tick = 0; tick < 200 + 25; ++tick) {
        show->Manage();
    }
    EXPECT_FLOAT_EQ(first->x, 400.0f - 100.0f - 25.0f);
    show->Draw();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].x, 400.0f - 125.0f);
    // The scale of 2 belongs to the first slide and must not carry over to the second.
    EXPECT_EQ(Calls()[0].state.scaleX, 2.0f);
    EXPECT_EQ(Calls()[1].x, 400.0f);
    EXPECT_EQ(Calls()[1].state.scaleX, 1.0f);
    EXPECT_EQ(Calls()[1].state.blend, BlendMode::Alpha);
    EXPECT_FLOAT_EQ(Calls()[1].state.alpha, 0.25f);
}

TEST_F(SlideShow, LetterBoxBarsAreBlackAboveAndBelowThePictureArea) {
    const auto show = TSlideShow::Create();
    show->AddSlide("", 0, 1, nullptr, Stage(0, 500), nullptr);
    // A picture area 450 high on a screen 600 high leaves (600 - 450) / 2 = 75 for each bar, and
    // the lower one starts at 600 - 75 = 525.
    show->LetterBoxHeight = 450;
    EXPECT_EQ(show->Draw(), 1);
    ASSERT_EQ(Calls().size(), 2u);
    for (const auto& [bar, y] : {std::pair{0, 0.0f}, std::pair{1, 525.0f}}) {
        const auto& call = Calls()[std::size_t(bar)];
        EXPECT_EQ(call.op, DrawOp::Rect);
        EXPECT_EQ(call.y, y);
        EXPECT_EQ(call.width, 800.0f);
        EXPECT_EQ(call.height, 75.0f);
        EXPECT_EQ(call.state.color, (platform::Rgb{0, 0, 0}));
    }
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(platform::GetBlend(), BlendMode::Solid);
}

TEST_F(SlideLine, GlidesAlongEachSegmentAndRestsAtTheLastEnd) {
    TSlideLineList lines;
    lines.Add("Hello", 0, 100, 200, 100, 1000);
    // The first segment takes 200 ticks and the second 100: tick 100 is halfway along the first,
    // tick 250 halfway down the second. Before Start the line already stands at its last end.
    const struct {
        int ticks; // after the start; -1 before it
        float x, y;
    } cases[] = {{-1, 200, 300},  {0, 0, 100},     {100, 100, 100},
                 {200, 200, 100}, {250, 200, 200}, {300, 200, 300}};
    for (const auto& c : cases) {
        TSlideLine probe;
        probe.InitLine("", 0, 100, 200, 100, 1000);
        probe.AddPhaseSpecial(200, 100, 200, 300, 500);
        if (c.ticks >= 0) {
            probe.Start();
        }
        for (int tick = 0; tick < c.ticks; ++tick) {
            probe.Manage();
        }
        EXPECT_FLOAT_EQ(probe.GetX(), c.x) << c.ticks;
        EXPECT_FLOAT_EQ(probe.GetY(), c.y) << c.ticks;
    }

    // The colour is set on the list and applies to the line it draws.
    lines.Color->Set(10, 20, 30, 0.5f);
    lines.Start();
    // Half of the segment's 200 ticks puts the line at x 100.
    for (int tick = 0; tick < 100; ++tick) {
        lines.Manage();
    }
    lines.Draw();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, DrawOp::Text);
    EXPECT_EQ(Calls()[0].text, "Hello");
    EXPECT_FLOAT_EQ(Calls()[0].x, 100.0f);
    EXPECT_EQ(Calls()[0].state.color, (platform::Rgb{10, 20, 30}));
    EXPECT_EQ(Calls()[0].state.alpha, 0.5f);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
}
