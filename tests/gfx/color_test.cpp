/*
 * Checks how TColor records pass their values to the drawing state and how TBox draws with one.
 * Apply sets colour and alpha together, and Restore puts the state, not the record, back to opaque
 * white. A box does both around its rectangle, so drawing it leaves white behind whatever colour
 * was set before.
 */
#include "gfx/box.hpp"
#include "gfx/color.hpp"

#include "platform/draw_fixture.hpp"

namespace {

using platform::Rgb;

using ColorRecords = platform::test::DrawTest;

} // namespace

TEST_F(ColorRecords, NewColourIsOpaqueBlackAndValuesPassUnchangedToTheRecord) {
    TColor color;
    color.Apply();
    EXPECT_EQ(platform::GetColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
    // Values outside 0 to 255, or an alpha above 1, are stored and copied as they are; the record
    // does not clamp them.
    const auto odd = TColor::Create(300, -5, 128, 2.0f);
    int r = 0, g = 0, b = 0;
    float alpha = 0.0f;
    odd->GetFull(r, g, b, alpha);
    EXPECT_EQ(r, 300);
    EXPECT_EQ(g, -5);
    EXPECT_EQ(b, 128);
    EXPECT_EQ(alpha, 2.0f);
    color.Copy(*odd);
    color.Get(r, g, b);
    EXPECT_EQ(r, 300);
    EXPECT_EQ(color.Alpha, 2.0f);
}

TEST_F(ColorRecords, ApplyNoAlphaKeepsTheCallersAlphaAndRestoreLeavesWhiteOpaqueAndTheRecordAlone) {
    const auto red = TColor::Create(255, 0, 0, 0.5f);
    platform::SetAlpha(0.25f);
    // Only the colour changes here; the alpha of 0.25 set before must survive until Apply.
    red->ApplyNoAlpha();
    EXPECT_EQ(platform::GetColor(), (Rgb{255, 0, 0}));
    EXPECT_EQ(platform::GetAlpha(), 0.25f);
    red->Apply();
    EXPECT_EQ(platform::GetAlpha(), 0.5f);
    red->Restore();
    EXPECT_EQ(platform::GetColor(), (Rgb{255, 255, 255}));
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
    EXPECT_EQ(red->R, 255);
    EXPECT_EQ(red->Alpha, 0.5f);
}

TEST_F(ColorRecords, BoxFillsInItsColourEvenWhenInactiveAndNothingAfterKill) {
    const auto box = TBox::Create(10.0f, 20.0f, 30.0f, 40.0f, TColor::Create(1, 2, 3, 0.5f));
    box->Active = 0;
    platform::SetColor(9, 9, 9);
    box->Draw();
    ASSERT_EQ(recorder->Calls().size(), 1u);
    const auto& call = recorder->Calls()[0];
    EXPECT_EQ(call.op, platform::DrawOp::Rect);
    EXPECT_TRUE(call.filled);
    EXPECT_EQ((platform::Rect{call.x, call.y, call.width, call.height}), (platform::Rect{10, 20, 30, 40}));
    EXPECT_EQ(call.state.color, (Rgb{1, 2, 3}));
    EXPECT_EQ(call.state.alpha, 0.5f);
    EXPECT_EQ(platform::GetColor(), (Rgb{255, 255, 255}));
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
    box->Kill();
    // This colour is a marker: a killed box must return before it touches the drawing state, so 9,
    // 9, 9 is still there afterwards.
    platform::SetColor(9, 9, 9);
    box->Draw();
    EXPECT_EQ(recorder->Calls().size(), 1u);
    EXPECT_EQ(platform::GetColor(), (Rgb{9, 9, 9}));
}
