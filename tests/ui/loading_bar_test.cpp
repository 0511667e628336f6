/*
 * Checks the loading bar by its public fields and by the draw calls it produces. The fixture
 * installs a recording backend, so each Draw leaves a list of operations, pictures and blend
 * states that the tests compare in order. A bar is set up by Init, given its length in steps by
 * SetSteps, moved on by Progress and then drawn. The draw state is global, so the fixture resets
 * it on both sides of a test.
 */
#include "ui/loading_bar.hpp"

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/recording_backend.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::BlendMode;
using platform::DrawOp;

// A bar 300 x 20 with its empty and final pictures, drawn into a recorder.
class LoadingBar : public testing::Test {
protected:
    LoadingBar() {
        platform::ResetDrawState();
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        platform::SetDrawBackend(std::move(backend));
        // Gives the pictures a handle other than the corner, so the zero handles checked after
        // Init prove that Init moved them back.
        for (const auto& picture : {full, empty, final}) {
            picture->MidHandle(true);
        }
    }
    // Removing the backend ends the recorder's life, as the draw layer owns it; the raw pointer
    // must not be used after this.
    ~LoadingBar() override {
        platform::SetDrawBackend(nullptr);
        platform::ResetDrawState();
    }

    std::vector<DrawOp> Ops() const {
        std::vector<DrawOp> ops;
        for (const platform::DrawCall& call : recorder->Calls()) {
            ops.push_back(call.op);
        }
        return ops;
    }

    std::shared_ptr<platform::Image> full = platform::Image::CreateBlank(300, 20);
    std::shared_ptr<platform::Image> empty = platform::Image::CreateBlank(300, 20);
    std::shared_ptr<platform::Image> final = platform::Image::CreateBlank(300, 20);
    // Not owned: it points into the backend handed to SetDrawBackend.
    platform::RecordingBackend* recorder = nullptr;
};

// The step size is the picture's width over the steps: 300 / 15 = 20. Finished stays 0 through
// fourteen steps and turns 1 on the fifteenth, at position 300.
TEST_F(LoadingBar, FifteenStepsRevealTwentyPixelsEachAndFinishAtTheLast) {
    TLoadingBar bar;
    bar.Init(full, empty, nullptr);
    EXPECT_EQ(full->HandleX(), 0.0f);
    EXPECT_EQ(empty->HandleY(), 0.0f);
    bar.SetSteps(15);
    EXPECT_FLOAT_EQ(bar.StepSize, 20.0f);
    for (int step = 1; step <= 15; ++step) {
        EXPECT_EQ(bar.Finished, 0);
        bar.Progress();
        EXPECT_FLOAT_EQ(bar.Position, 20.0f * float(step));
    }
    EXPECT_EQ(bar.Finished, 1);
    // A step beyond the last must leave the bar finished.
    bar.Progress();
    EXPECT_EQ(bar.Finished, 1);
}

// On a screen 800 wide, (800 - 301) / 2 = 249.5 becomes 249. The argument is taken as y unchanged.
TEST_F(LoadingBar, CentresWithTheHalfRoundedDown) {
    TLoadingBar bar;
    bar.Init(platform::Image::CreateBlank(301, 10), nullptr, nullptr);
    bar.Centre(500);
    EXPECT_EQ(bar.x, 249);
    EXPECT_EQ(bar.y, 500);
}

// A bar can be reused for another load: progress, step count and position go back to zero, while
// the look chosen before the first Init survives.
TEST_F(LoadingBar, SecondInitEmptiesTheBarButKeepsModeAndColours) {
    TLoadingBar bar;
    bar.Mode = 2;
    bar.SetBackgroundColour(1, 2, 3);
    bar.Init(full, nullptr, nullptr);
    bar.Centre(100);
    bar.SetSteps(3);
    bar.Progress();
    bar.Init(empty, nullptr, nullptr);
    EXPECT_EQ(bar.Mode, 2);
    EXPECT_EQ(bar.BgG, 2);
    EXPECT_EQ(bar.y, 0);
    EXPECT_EQ(bar.CurrentStep, 0);
    EXPECT_EQ(bar.Position, 0.0f);
    EXPECT_EQ(bar.Steps, 0.0f);
}

TEST_F(LoadingBar, ModeZeroDrawsAFramedRectangleAndThenTheRevealedPart) {
    TLoadingBar bar;
    bar.Init(full, nullptr, nullptr);
    bar.SetBorderColour(9, 8, 7);
    bar.Centre(400);
    bar.SetSteps(15);
    EXPECT_EQ(bar.Draw(), 1);
    const std::vector<DrawOp> frame = {DrawOp::Rect, DrawOp::Line, DrawOp::Line, DrawOp::Line, DrawOp::Line};
    EXPECT_EQ(Ops(), frame);
    const auto& calls = recorder->Calls();
    EXPECT_EQ(calls[0].state.color, (platform::Rgb{50, 50, 50}));
    EXPECT_EQ(calls[0].state.blend, BlendMode::Solid);
    EXPECT_EQ(calls[0].x, 250.0f);
    EXPECT_EQ(calls[0].width, 300.0f);
    EXPECT_EQ(calls[1].state.color, (platform::Rgb{9, 8, 7}));
    // 250 + 300 - 1 = 549.
    EXPECT_EQ(calls[2].points[0].x, 549.0f); // the right edge is the last column of the bar
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{}));

    // The recorder gathers calls across draws, so without this the picture would not be at index
    // 5, right after the five calls of the frame.
    recorder->Clear();
    bar.Progress();
    bar.Draw();
    ASSERT_EQ(recorder->Calls().size(), 6u);
    const platform::DrawCall& part = recorder->Calls()[5];
    EXPECT_EQ(part.op, DrawOp::ImageRect);
    EXPECT_EQ(part.image, full.get());
    EXPECT_EQ(part.x, 250.0f);
    EXPECT_EQ(part.y, 400.0f);
    // One step of fifteen shows the leftmost 20 of the 300 columns, at full height.
    EXPECT_EQ(part.source, (platform::Rect{0.0f, 0.0f, 20.0f, 20.0f}));
    EXPECT_EQ(platform::GetBlend(), BlendMode::Solid);
}

// Each case finishes a two-step bar, then compares the pictures drawn, bottom one first. The blend
// mode left behind differs: Solid after the bar picture, Alpha after the final one, so code
// drawing next can't assume either.
TEST_F(LoadingBar, TheFinalPictureReplacesTheFinishedBarWhenThereIsOne) {
    struct Case {
        const char* name;
        bool withFinal;
        int emptyUnderFinal;
        std::vector<const platform::Image*> images;
        BlendMode blendAfter;
    };
    const Case cases[] = {
        {"no final picture: the full bar over the empty one",
         false,
         1,
         {empty.get(), full.get()},
         BlendMode::Solid},
        {"final picture alone", true, 0, {final.get()}, BlendMode::Alpha},
        {"final picture over the empty one", true, 1, {empty.get(), final.get()}, BlendMode::Alpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLoadingBar bar;
        bar.Mode = 1;
        bar.DrawEmptyUnderFinal = c.emptyUnderFinal;
        bar.Init(full, empty, c.withFinal ? final : nullptr);
        bar.SetSteps(2);
        bar.Progress();
        bar.Progress();
        recorder->Clear();
        EXPECT_EQ(bar.Draw(), 1);
        std::vector<const platform::Image*> drawn;
        for (const platform::DrawCall& call : recorder->Calls()) {
            drawn.push_back(call.image);
            EXPECT_EQ(call.state.blend, BlendMode::Alpha);
        }
        EXPECT_EQ(drawn, c.images);
        EXPECT_EQ(platform::GetBlend(), c.blendAfter);
    }
}

// Draw returns 0 while there is no bar picture. A missing empty picture is simply left out, and a
// finished bar without a final picture still draws its own.
TEST_F(LoadingBar, ModeOneNeedsTheBarPictureAndDrawsWithoutTheEmptyOne) {
    TLoadingBar bar;
    bar.Mode = 1;
    EXPECT_EQ(bar.Draw(), 0);
    bar.Init(full, nullptr, nullptr);
    bar.SetSteps(1);
    bar.Progress();
    EXPECT_EQ(bar.Draw(), 1);
    EXPECT_EQ(Ops(), std::vector<DrawOp>{DrawOp::ImageRect});
}

} // namespace
