/*
 * Checks the circle, line and point records: the geometry they work out and the draw calls they
 * make. The drawing tests run on a recorded display, where each Draw leaves its operations with
 * their position and colour. A shape with a colour of its own sets it and leaves white behind. The
 * intersection test needs no display and works on numbers alone.
 */
#include "gfx/accurate_point.hpp"
#include "gfx/color.hpp"
#include "unused/gfx/circle.hpp"
#include "unused/gfx/circle_line_intersect.hpp"
#include "unused/gfx/line.hpp"

#include "common/numbers.hpp"
#include "platform/draw_fixture.hpp"

namespace {

using platform::Rgb;

using ShapeRecords = platform::test::DrawTest;

} // namespace

TEST_F(ShapeRecords, CircleFillsTheOvalAroundItsCentreInItsColourOrTheCurrentOne) {
    for (const bool coloured : {true, false}) {
        recorder->Clear();
        platform::SetColor(9, 9, 9);
        // The oval is given by its box: the corner is the centre less the radius, 100 - 10 and 50
        // - 10, and both sides are 2 * 10.
        const auto circle = TCircle::Create(100, 50, 10, coloured ? TColor::Create(1, 2, 3, 0.5f) : nullptr);
        circle->Draw();
        ASSERT_EQ(recorder->Calls().size(), 1u);
        const auto& call = recorder->Calls()[0];
        EXPECT_EQ(call.op, platform::DrawOp::Oval);
        EXPECT_EQ((platform::Rect{call.x, call.y, call.width, call.height}),
                  (platform::Rect{90, 40, 20, 20}));
        EXPECT_EQ(call.state.color, coloured ? (Rgb{1, 2, 3}) : (Rgb{9, 9, 9}));
        EXPECT_EQ(platform::GetColor(), coloured ? (Rgb{255, 255, 255}) : (Rgb{9, 9, 9}));
    }
}

TEST_F(ShapeRecords, LineMeasuresItselfAndConvertsToAndFromVectors) {
    const auto line = TLine::Create(0, 0, 3, 4);
    // Create does not measure the line, so length stays 0 until CalcLength; SetFromVector below
    // does bring it up to date.
    EXPECT_EQ(line->length, 0.0);
    line->CalcLength();
    EXPECT_EQ(line->length, 5.0);
    EXPECT_DOUBLE_EQ(line->CalcSlope(), 4.0 / 3.0);
    const auto vector = line->GetVector();
    EXPECT_EQ(vector->x, 3.0);
    EXPECT_EQ(vector->y, 4.0);
    // The end is the start plus the vector, 10 + 3 and 20 + 4.
    line->SetFromVector(TVector(3, 4), 10, 20);
    EXPECT_EQ((std::vector<double>{line->sx, line->sy, line->ex, line->ey}),
              (std::vector<double>{10, 20, 13, 24}));
    EXPECT_EQ(line->length, 5.0);
    const auto made = TLine::CreateFromVector(1, 1, TVector(-1, 2));
    EXPECT_EQ(made->ex, 0.0);
    EXPECT_EQ(made->ey, 3.0);
    TAccuratePoint point;
    point.Set(1.5f, -2.5f);
    EXPECT_EQ(point.Y, -2.5f);
}

TEST_F(ShapeRecords, LineDrawsItsEndPixelOnlyWhenAskedAndRestoresWhiteAfterItsColour) {
    auto line = TLine::Create(1, 2, 30, 40);
    line->Color = TColor::Create(5, 6, 7, 1.0f);
    line->Draw(0);
    line->Draw(1);
    const auto& calls = recorder->Calls();
    // Draw(0) makes a line call, and Draw(1) makes a line call and a plot at the end point, hence
    // 3.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, platform::DrawOp::Line);
    EXPECT_EQ(calls[0].state.color, (Rgb{5, 6, 7}));
    EXPECT_EQ(calls[2].op, platform::DrawOp::Plot);
    EXPECT_EQ(calls[2].x, 30.0f);
    EXPECT_EQ(calls[2].y, 40.0f);
    EXPECT_EQ(platform::GetColor(), (Rgb{255, 255, 255}));
}

TEST(CircleLineIntersect, SegmentMeetsTheCircleWithinItsRadiusTouchingIncluded) {
    // A segment meets the circle when its own nearest point, not that of the endless line, is at
    // most 10 from the centre. Where both ends coincide there is no direction, and the row is
    // judged as a point: (3, 4) is 5 away, so it meets.
    const struct {
        double sx, sy, ex, ey;
        int meets;
    } cases[] = {
        {-20, 10, 20, 10, 1},                     // touches the circle's top edge
        {-20, 11, 20, 11, 0},  {10, 0, 30, 0, 1}, // ends exactly on the edge
        {11, 0, 30, 0, 0},                        // the line would cross; the segment stops short
        {-5, -5, 5, 5, 1},                        // wholly inside
        {3, 4, 3, 4, 1},                          // a point inside
        {30, 0, 30, 0, 0},                        // a point outside
        {-20, -20, 20, 20, 1},
    };
    const auto circle = TCircle::Create(0, 0, 10, nullptr);
    for (const auto& c : cases) {
        const TLine line(c.sx, c.sy, c.ex, c.ey);
        EXPECT_EQ(ccCircleLineIntersect(*circle, line), c.meets)
            << c.sx << "," << c.sy << " " << c.ex << "," << c.ey;
    }
}
