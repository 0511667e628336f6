/*
 * Steps a VLSpinningText through its stages and draws it into a recording backend, pinning when
 * each stage ends and what drawing state the picture gets. The fixture installs the backend and
 * sets Delta() to whole ticks before calling Init, so each Logic call in a running stage lowers
 * the counter by exactly one. The timing test goes through Logic alone, while the drawing test
 * writes stage and counter directly and checks both the recorded call and the state left behind.
 */
#include "play/spinning_text.hpp"

#include "common/tick_delta.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/recording_backend.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A banner over an 8 x 4 picture, whole ticks and a recording backend; the drawing state is put back after.
class SpinningText : public testing::Test {
protected:
    // Member initialisers run before this body, so savedDelta_ already holds the old tick length
    // when Delta() is overwritten. The backend's ownership moves to the draw layer; recorder is a
    // plain pointer and must not be used once the destructor has removed that backend.
    SpinningText() {
        Delta() = 1.0f;
        platform::ResetDrawState();
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        platform::SetDrawBackend(std::move(backend));
        banner.Init(picture);
    }
    ~SpinningText() override {
        platform::SetDrawBackend(nullptr);
        platform::ResetDrawState();
        Delta() = savedDelta_;
    }

    void Ticks(const int count) {
        for (int tick = 0; tick < count; ++tick) {
            banner.Logic();
        }
    }

    const std::shared_ptr<platform::Image> picture = platform::Image::CreateBlank(8, 4);
    VLSpinningText banner;
    platform::RecordingBackend* recorder = nullptr;

private:
    const float savedDelta_ = Delta();
};

TEST_F(SpinningText, StartsCentredAndEndsAfterItsThreeStages) {
    EXPECT_EQ(banner.x, 400.0f);
    EXPECT_EQ(banner.y, 300.0f);
    struct Step {
        int ticks; // Logic calls since the previous step
        int stage;
        float counter;
    };
    // The stages last 420, 250 and 100 ticks, 770 in all. A counter is seen down to 1, and the
    // next tick enters the following stage with that stage's full count.
    const Step steps[] = {
        {0, 1, 420.0f}, {419, 1, 1.0f}, {1, 2, 250.0f}, {250, 3, 100.0f},
        {99, 3, 1.0f},  {1, 4, 0.0f},   {5, 4, 0.0f}, // a finished banner stands still
    };
    int total = 0;
    for (const Step& step : steps) {
        Ticks(step.ticks);
        total += step.ticks;
        SCOPED_TRACE(total);
        EXPECT_EQ(banner.spinMessageState, step.stage);
        EXPECT_EQ(banner.spinningMessageCounter, step.counter);
        EXPECT_EQ(banner.Finish(), step.stage == 4 ? 1 : 0);
    }

    // Init starts it over with the new picture.
    const auto other = platform::Image::CreateBlank(2, 2);
    banner.Init(other);
    EXPECT_EQ(banner.spinMessageState, 1);
    EXPECT_EQ(banner.spinningMessageCounter, 420.0f);
    EXPECT_EQ(banner.image, other);
}

TEST_F(SpinningText, SpinsInGrowingHoldsAndFadesOutThenLeavesTheStateAsFound) {
    struct Case {
        int stage;
        float counter;
        float scale;
        float rotation;
        float alpha; // the caller's alpha is 0.6
        float alphaAfter;
    };
    // Stage 1 grows with the share already counted: 210 of 420 gives scale 0.5 and rotation 180.
    // Stage 3 sets alpha to counter / 100, so 25 gives 0.25 whatever the caller had, and it leaves
    // alpha at 1.0 rather than 0.6.
    const Case cases[] = {
        {1, 420.0f, 0.0f, 0.0f, 0.6f, 0.6f}, // right after Init nothing shows
        {1, 210.0f, 0.5f, 180.0f, 0.6f, 0.6f},
        {2, 100.0f, 1.0f, 0.0f, 0.6f, 0.6f},
        {3, 25.0f, 1.0f, 0.0f, 0.25f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " at " << c.counter);
        recorder->Clear();
        platform::SetAlpha(0.6f);
        banner.spinMessageState = c.stage;
        banner.spinningMessageCounter = c.counter;
        EXPECT_EQ(banner.Draw(), 0);
        ASSERT_EQ(recorder->Calls().size(), 1u);
        const platform::DrawCall& call = recorder->Calls().front();
        EXPECT_EQ(call.image, picture.get());
        EXPECT_EQ(call.x, 400.0f);
        EXPECT_EQ(call.y, 300.0f);
        EXPECT_EQ(call.state.scaleX, c.scale);
        EXPECT_EQ(call.state.scaleY, c.scale);
        EXPECT_EQ(call.state.rotation, c.rotation);
        EXPECT_FLOAT_EQ(call.state.alpha, c.alpha);
        EXPECT_EQ(platform::GetScaleX(), 1.0f);
        EXPECT_EQ(platform::GetScaleY(), 1.0f);
        EXPECT_EQ(platform::GetRotation(), 0.0f);
        EXPECT_FLOAT_EQ(platform::GetAlpha(), c.alphaAfter);
    }
}

} // namespace
