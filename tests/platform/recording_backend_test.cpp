/*
 * Exercises the recording backend through the ordinary drawing functions and then reads back what
 * it stored. The fixture supplies `recorder`, and the tests set state, draw, and compare entries
 * of `recorder->Calls()` with what was asked for. Draws that could show nothing must leave no
 * entry, and installing a null backend must select the headless one.
 */
#include "platform/recording_backend.hpp"

#include "draw_fixture.hpp"
#include "platform/draw.hpp"
#include "platform/headless_backend.hpp"
#include "platform/image.hpp"

namespace {

using namespace platform;
using platform::test::DrawTest;

using RecordingBackendTest = DrawTest;

TEST_F(RecordingBackendTest, RecordsEveryCallInOrderWithTheStateInForce) {
    const auto image = Image::Create(Pixmap(8, 4, Argb(255, 9, 9, 9)), 2, 0);
    SetBlend(BlendMode::Alpha);
    SetColor(10, 20, 30);
    SetAlpha(0.5f);
    DrawImage(*image, 1, 2, 1);
    SetBlend(BlendMode::Light);
    SetScale(2, 3);
    DrawRect(5, 6, 7, 8);
    DrawText("hi", 3, 4);
    Flip(FlipSync::Paced);

    // Nine calls follow the image's creation, but only the three draws and the flip are entries.
    // The five setters appear only through the state stored with a later draw.
    const auto& calls = recorder->Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, DrawOp::Image);
    EXPECT_EQ(calls[0].image, image.get());
    EXPECT_EQ(calls[0].frame, 1);
    // The blend mode was changed to Light after this draw, so finding Alpha here shows that an
    // entry keeps the state of its own moment and not the latest one.
    EXPECT_EQ(calls[0].state.blend, BlendMode::Alpha);
    EXPECT_EQ(calls[0].state.color, (Rgb{10, 20, 30}));
    EXPECT_EQ(calls[0].state.alpha, 0.5f);
    EXPECT_EQ(calls[0].state.scaleX, 1.0f);
    EXPECT_EQ(calls[1].op, DrawOp::Rect);
    EXPECT_TRUE(calls[1].filled);
    EXPECT_EQ(calls[1].state.blend, BlendMode::Light);
    EXPECT_EQ(calls[1].state.scaleY, 3.0f);
    EXPECT_EQ(calls[2].op, DrawOp::Text);
    EXPECT_EQ(calls[2].text, "hi");
    EXPECT_EQ(calls[3].op, DrawOp::Flip);
    EXPECT_EQ(calls[3].sync, FlipSync::Paced);
}

TEST_F(RecordingBackendTest, SubRectanglesKeepTheirSourceAndHandle) {
    const auto image = Image::Create(Pixmap(32, 32, Argb(255, 9, 9, 9)));
    DrawImageRect(*image, 50, 60, Rect{4, 5, 6, 7}, 0, Point{3, 3.5f});
    ASSERT_EQ(recorder->Calls().size(), 1u);
    const DrawCall& call = recorder->Calls()[0];
    EXPECT_EQ(call.op, DrawOp::ImageRect);
    EXPECT_EQ(call.source, (Rect{4, 5, 6, 7}));
    EXPECT_EQ(call.handle, (Point{3, 3.5f}));
}

TEST_F(RecordingBackendTest, DropsDrawsThatCannotShowAnything) {
    const auto image = Image::Create(Pixmap(32, 32, Argb(255, 9, 9, 9)));
    DrawImage(*image, 0, 0, 1);                    // no such frame
    DrawImageRect(*image, 0, 0, Rect{0, 0, 0, 5}); // empty source
    DrawPoly(0, 0, {{0, 0}, {1, 1}});              // not a polygon
    EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(RecordingBackendTest, HeadlessIsTheBackendWhenNoneIsGiven) {
    SetDrawBackend(nullptr);
    // `dynamic_cast` on a pointer gives null when the type does not match, so the two checks tell
    // the backends apart without any drawing.
    EXPECT_NE(dynamic_cast<HeadlessBackend*>(&CurrentDrawBackend()), nullptr);
    EXPECT_EQ(dynamic_cast<RecordingBackend*>(&CurrentDrawBackend()), nullptr);
}

} // namespace
