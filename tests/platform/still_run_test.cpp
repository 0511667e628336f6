#include "platform/cpu_backend.hpp"
#include "platform/draw.hpp"
#include "platform/image.hpp"
#include "platform/still_run.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

// A processor backend installed as the drawing layer's for each test, headless again afterwards.
class StillRuns : public ::testing::Test {
protected:
    StillRuns() {
        ResetDrawState();
        SetDrawBackend(std::make_unique<CpuBackend>(nullptr));
    }
    ~StillRuns() override {
        RestRepeatedFrames(false);
        SetDrawBackend(nullptr);
        ResetDrawState();
    }

    // A frame of a run of tiles drawn from `inputs` and a marble moving over them; whether the run's calls
    // were made.
    bool Frame(int inputs, float marbleX = 40.0f) {
        bool made = false;
        run.Draw(inputs, [&] {
            made = true;
            for (int x = 0; x < 8; ++x)
                DrawImage(*(x % 2 == inputs % 2 ? red : blue), float(x * 10), 0.0f);
        });
        DrawImage(*marble, marbleX, 2.0f);
        Flip(FlipSync::Immediate);
        return made;
    }

    // The first row of the screen as a fresh backend paints the same frame.
    std::vector<std::uint32_t> FreshRow(int inputs, float marbleX) {
        SetDrawBackend(std::make_unique<CpuBackend>(nullptr));
        for (int x = 0; x < 8; ++x)
            DrawImage(*(x % 2 == inputs % 2 ? red : blue), float(x * 10), 0.0f);
        DrawImage(*marble, marbleX, 2.0f);
        Flip(FlipSync::Immediate);
        return Row();
    }

    static std::vector<std::uint32_t> Row() {
        const Pixmap row = GrabPixmap(0, 5, 80, 1);
        std::vector<std::uint32_t> pixels;
        for (int x = 0; x < row.Width(); ++x)
            pixels.push_back(row.ReadPixel(x, 0));
        return pixels;
    }

    std::shared_ptr<Image> red = Image::Create(Pixmap(10, 10, Argb(255, 255, 0, 0)), 1, 0);
    std::shared_ptr<Image> blue = Image::Create(Pixmap(10, 10, Argb(255, 0, 0, 255)), 1, 0);
    std::shared_ptr<Image> marble = Image::Create(Pixmap(6, 6, Argb(128, 0, 255, 0)), 1, 0);
    StillRun<int> run;
};

TEST_F(StillRuns, ARunDrawnFromTheSameInputsIsRepeatedAndShowsAsIfDrawnAgain) {
    EXPECT_TRUE(Frame(1));
    std::vector<std::vector<std::uint32_t>> shown;
    for (const float marbleX : {44.0f, 13.0f, 70.0f}) {
        EXPECT_FALSE(Frame(1, marbleX)) << "the run's calls are left out";
        shown.push_back(Row());
    }
    EXPECT_TRUE(Frame(2)) << "other inputs draw the run again";
    EXPECT_FALSE(Frame(2, 13.0f));
    shown.push_back(Row());
    EXPECT_EQ(shown[0], FreshRow(1, 44.0f));
    EXPECT_EQ(shown[1], FreshRow(1, 13.0f));
    EXPECT_EQ(shown[2], FreshRow(1, 70.0f));
    EXPECT_EQ(shown[3], FreshRow(2, 13.0f));
}

// A frame repeated whole is told from the frame before as still: a repeated run must make the same batches
// as its calls, whether its first joins the picture drawn before it (the blue one of the first run) or not.
TEST_F(StillRuns, ARepeatedRunMakesTheFrameThatItsCallsMade) {
    for (const int inputs : {1, 2}) {
        for (int frame = 0; frame < 3; ++frame) {
            DrawImage(*blue, 0.0f, 30.0f);
            EXPECT_EQ(Frame(inputs), frame == 0) << inputs;
            EXPECT_EQ(CurrentDrawBackend().Stats().stillFrames, frame) << inputs;
        }
    }
}

TEST_F(StillRuns, ARunIsDrawnAgainWhereRepeatingItCouldShowSomethingElse) {
    EXPECT_TRUE(Frame(1));
    SetOrigin(0.0f, 1.0f);
    EXPECT_TRUE(Frame(1)) << "another state";
    EXPECT_FALSE(Frame(1));
    red.reset();
    red = Image::Create(Pixmap(10, 10, Argb(255, 255, 255, 0)), 1, 0);
    EXPECT_TRUE(Frame(1)) << "a picture it drew went";
    // A run that leaves the state changed would leave it unchanged when repeated, so it is never kept.
    StillRun<int> tinting;
    for (int frame = 0; frame < 2; ++frame) {
        bool made = false;
        tinting.Draw(0, [&] {
            made = true;
            SetAlpha(GetAlpha() * 0.5f);
        });
        EXPECT_TRUE(made) << frame;
        SetAlpha(1.0f);
        Flip(FlipSync::Immediate);
    }
}

TEST_F(StillRuns, CallsThatTheRestKeepsAreAlwaysMade) {
    RestRepeatedFrames(true);
    int made = 0;
    for (int frame = 0; frame < 4; ++frame)
        made += Frame(1, float(frame)) ? 1 : 0;
    EXPECT_EQ(made, 4) << "frames compared with the one before";
}

TEST_F(StillRuns, OnlyTheRunsUsedLatelyAreKept) {
    std::vector<StillRun<int>> runs(CpuBackend::kMostKeptRuns + 1);
    const auto drawAll = [&] {
        int made = 0;
        for (StillRun<int>& each : runs)
            each.Draw(0, [&] {
                ++made;
                DrawImage(*red, 0.0f, 0.0f);
            });
        Flip(FlipSync::Immediate);
        return made;
    };
    EXPECT_EQ(drawAll(), int(runs.size()));
    EXPECT_EQ(drawAll(), int(runs.size())) << "each run pushes out the one drawn before the others";
    runs.pop_back();
    drawAll();
    EXPECT_EQ(drawAll(), 0);
}

} // namespace
} // namespace platform
