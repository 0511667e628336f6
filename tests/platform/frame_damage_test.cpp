/*
 * Checks which screen pixels must be drawn again when one frame follows another, and when a
 * frame's first step alone hides whatever was there before. Items pass through FrameOf, which
 * turns them into vertices and batched commands; the frames then go to FrameDamage or
 * CoversScreen. The later tests append vertices and commands by hand, because Item can state
 * neither a lone triangle nor texture coordinates. Expected boxes exclude their right and bottom
 * edges, and a plain picture's box reaches one pixel beyond it on every side, cut off at the
 * viewport and the screen.
 */
#include "platform/frame_damage.hpp"

#include "support/pixel_box_print.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using namespace platform;
using Primitive = GlFrame::Primitive;

// Rect holds a corner with a width and a height, PixelBox holds left, top, right and bottom. The
// two look alike here only because the screen starts at 0, 0: a viewport of {50, 60, 100, 100} is
// the box {50, 60, 150, 160}.
constexpr Rect kWholeScreen{0, 0, 800, 600};
constexpr PixelBox kScreenBox{0, 0, 800, 600};

// One drawing of a frame, batched as the backend batches: with the step before when their kinds match.
struct Item {
    enum class Kind { Clear, Quad, Point, Line } kind = Kind::Quad;
    float x = 0, y = 0, width = 0, height = 0; // a line's end is (x + width, y + height)
    // FrameOf leaves green and blue at 0, so two values of red are enough to make pictures that
    // differ in colour alone. It is cast to 8 bits there and has to stay within 0 to 255.
    int red = 255;
    // Part of the batch key, so neighbouring quads with different textures end up in separate
    // commands.
    unsigned texture = 0;
    BlendMode blend = BlendMode::Solid;
    Rect viewport = kWholeScreen;
};

Item Quad(float x, float y, float width, float height, int red = 255, unsigned texture = 0) {
    return {Item::Kind::Quad, x, y, width, height, red, texture};
}
Item Clear(int red) {
    return {Item::Kind::Clear, 0, 0, 0, 0, red};
}
Item Point(float x, float y, int red = 255) {
    return {Item::Kind::Point, x, y, 0, 0, red};
}
// Width and height may be negative, which makes the line run to the left or upward from its start.
Item Line(float x, float y, float width, float height) {
    return {Item::Kind::Line, x, y, width, height};
}
// Works on a copy, so an item shared between several rows of a table keeps its own blend.
Item Blended(Item item, BlendMode blend) {
    item.blend = blend;
    return item;
}
Item InViewport(Item item, Rect viewport) {
    item.viewport = viewport;
    return item;
}

// Appends each item's vertices to one shared list, then lengthens the last command or starts
// another. Three quads in a row with the same texture, blend and viewport become a single command
// with first 0 and count 18; a quad of another texture between them splits the run. Items keep
// their order, as it is the order of drawing.
GlFrame FrameOf(const std::vector<Item>& items) {
    GlFrame frame;
    for (const Item& item : items) {
        if (item.kind == Item::Kind::Clear) {
            // A clear has no vertices, and the check at the end of the loop refuses to lengthen
            // it, so whatever follows starts a command of its own.
            frame.commands.push_back({true, {}, 0, 0, Rgb{item.red, 0, 0}});
            continue;
        }
        const Primitive primitive = item.kind == Item::Kind::Quad    ? Primitive::Triangles
                                    : item.kind == Item::Kind::Point ? Primitive::Points
                                                                     : Primitive::Lines;
        const GlFrame::BatchKey key{primitive, item.texture, item.blend, item.viewport};
        const auto vertex = [&](float x, float y) {
            frame.vertices.push_back({x, y, 0, 0, std::uint8_t(item.red), 0, 0, 255});
        };
        // Taken before the vertices are added, so that the growth of the list gives the item's own
        // count: 6 for a quad, 1 for a point, 2 for a line.
        const std::size_t first = frame.vertices.size();
        const float right = item.x + item.width;
        const float bottom = item.y + item.height;
        if (item.kind == Item::Kind::Quad) {
            // Two triangles that share the diagonal from top left to bottom right. The coverage
            // test edits vertices by index and depends on this order: 0 and 3 are top left, 1 is
            // top right, 2 and 4 are bottom right, 5 is bottom left.
            for (const auto& [x, y] : {std::pair{item.x, item.y},
                                       {right, item.y},
                                       {right, bottom},
                                       {item.x, item.y},
                                       {right, bottom},
                                       {item.x, bottom}})
                vertex(x, y);
        } else if (item.kind == Item::Kind::Point) {
            // Half a pixel in, which puts the vertex at the pixel's centre: Point(50, 60) goes to
            // 50.5, 60.5.
            vertex(item.x + 0.5f, item.y + 0.5f);
        } else {
            vertex(item.x + 0.5f, item.y + 0.5f);
            vertex(right + 0.5f, bottom + 0.5f);
        }
        const std::size_t count = frame.vertices.size() - first;
        // The last command can simply grow, because the vertices just added follow directly on its
        // own.
        if (!frame.commands.empty() && !frame.commands.back().clear && frame.commands.back().key == key)
            frame.commands.back().count += count;
        else
            frame.commands.push_back({false, key, first, count, {}});
    }
    return frame;
}

// Puts boxes in one fixed order, so that a comparison depends on which boxes there are and not on
// the order in which FrameDamage lists them.
std::vector<PixelBox> Sorted(std::vector<PixelBox> boxes) {
    std::sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    });
    return boxes;
}

// Pictures alike at the start and the end of a batch are left out: when b goes from between a and
// c, a still matches from the front and c from the back. A change counts at its old and its new
// place, so the move from 100, 100 to 400, 300 gives two boxes, whereas the move to 104, 102
// overlaps and gives one, from 99, 99 to 115, 113.
TEST(FrameDamage, CoversWhereTheNextFrameCanDifferAndNoMore) {
    // Comparisons with NaN are false, so no bounds can be worked out from such a corner; the last
    // row expects the whole screen instead.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The same in both frames of a row, and with a texture of its own so that it does not batch
    // with a, b or c.
    const Item background = Quad(0, 0, 800, 600, 40, 1);
    const Item a = Quad(100, 100, 10, 10, 255, 2);
    const Item b = Quad(200, 100, 10, 10, 255, 2);
    const Item c = Quad(300, 100, 10, 10, 255, 2);
    // The pointer's trail: sparkles of one batch strewn along the pointer's path, fading as they age.
    const auto sparkle = [](float x, float y, int red) {
        // Sparkles share texture and blend and so form one batch. When the oldest goes and a new
        // one joins at the end, the two that stay move up one place, neither end of the batch
        // matches, and they are damaged although they look the same: four boxes in all.
        return Blended(Quad(x, y, 8, 8, red, 4), BlendMode::Light);
    };
    // The title's logo: its shadow, itself and its glow, one layer over the other in one box.
    const Item logoShadow = Blended(Quad(122, 12, 560, 180, 0, 5), BlendMode::Alpha);
    // Shadow and logo share a batch, while the glow's blend puts it in another. Only the glow
    // differs in its row, so the damage ends at 680 + 1 = 681; had the shadow counted, its right
    // edge at 682 would have taken the box to 683.
    const Item logo = Blended(Quad(120, 10, 560, 180, 255, 5), BlendMode::Alpha);
    const auto glow = [](int red) { return Blended(Quad(120, 10, 560, 180, red, 5), BlendMode::Light); };
    const struct {
        const char* what;
        std::vector<Item> shown;
        std::vector<Item> next;
        // Edges are rounded outward before the margin is added: a point at 50.5 reaches from 50 -
        // 1 = 49 to 51 + 1 = 52. The cut to the viewport and the screen comes last, so a quad from
        // -5 to 5 gives 0 to 6, and one that stays beyond 800 gives no box.
        std::vector<PixelBox> damage;
    } cases[] = {
        {"the same frame", {background, a}, {background, a}, {}},
        {"a picture moved far",
         {background, a},
         {background, Quad(400, 300, 10, 10, 255, 2)},
         {{99, 99, 111, 111}, {399, 299, 411, 311}}},
        {"a picture moved a little",
         {background, a},
         {background, Quad(104, 102, 10, 10, 255, 2)},
         {{99, 99, 115, 113}}},
        {"one picture of a batch changed colour",
         {background, a, b, c},
         {background, a, Quad(200, 100, 10, 10, 9, 2), c},
         {{199, 99, 211, 111}}},
        {"a picture added to the end of a batch",
         {background, a, b},
         {background, a, b, c},
         {{299, 99, 311, 111}}},
        {"a picture gone from the middle of a batch",
         {background, a, b, c},
         {background, a, c},
         {{199, 99, 211, 111}}},
        {"a step of its own between alike steps",
         {background, a},
         {background, Quad(500, 400, 20, 20, 255, 3), a},
         {{499, 399, 521, 421}}},
        {"a step gone from between alike steps",
         {background, Quad(500, 400, 20, 20, 255, 3), a},
         {background, a},
         {{499, 399, 521, 421}}},
        {"the blend of the last step changed",
         {background, a},
         {background, Blended(a, BlendMode::Light)},
         {{99, 99, 111, 111}}},
        {"a different clear colour", {Clear(0), a}, {Clear(1), a}, {kScreenBox}},
        {"a clear added", {a}, {Clear(0), a}, {kScreenBox}},
        {"a point changed colour",
         {background, Point(50, 60)},
         {background, Point(50, 60, 9)},
         {{49, 59, 52, 62}}},
        {"a line grew",
         {background, Line(10, 10, 10, 0)},
         {background, Line(10, 10, 20, 0)},
         {{9, 9, 32, 12}}},
        {"a large picture moved in a small viewport",
         {background, InViewport(Quad(0, 0, 800, 600), {50, 60, 100, 100})},
         {background, InViewport(Quad(1, 0, 800, 600), {50, 60, 100, 100})},
         {{50, 60, 150, 160}}},
        {"a picture moved beyond the screen",
         {background, Quad(900, 0, 10, 10)},
         {background, Quad(950, 0, 10, 10)},
         {}},
        {"a picture on the screen's corner changed colour",
         {background, Quad(-5, -5, 10, 10)},
         {background, Quad(-5, -5, 10, 10, 9)},
         {{0, 0, 6, 6}}},
        {"every sparkle of the trail fades a step",
         {background, sparkle(212, 187, 200), sparkle(400, 345, 150), sparkle(579, 496, 100)},
         {background, sparkle(212, 187, 190), sparkle(400, 345, 140), sparkle(579, 496, 90)},
         {{211, 186, 221, 196}, {399, 344, 409, 354}, {578, 495, 588, 505}}},
        {"the trail's oldest sparkle goes and a new one comes",
         {background, sparkle(212, 187, 200), sparkle(400, 345, 150), sparkle(579, 496, 100)},
         {background, sparkle(400, 345, 150), sparkle(579, 496, 100), sparkle(300, 100, 250)},
         {{211, 186, 221, 196}, {399, 344, 409, 354}, {578, 495, 588, 505}, {299, 99, 309, 109}}},
        {"the logo's glow steps over its shadow and itself",
         {background, logoShadow, logo, glow(100)},
         {background, logoShadow, logo, glow(101)},
         {{119, 9, 681, 191}}},
        {"a picture at no number",
         {background, a},
         {background, Quad(nan, 100, 10, 10, 255, 2)},
         {kScreenBox}},
    };
    for (const auto& step : cases)
        EXPECT_EQ(Sorted(FrameDamage(FrameOf(step.shown), FrameOf(step.next)).Boxes()), Sorted(step.damage))
            << step.what;
}

// The first command has to be a clear, or an unblended picture over the full 800 by 600 with the
// whole screen as its viewport. A height of 599, a viewport that stops at 500 or a clear that
// comes after a small picture is enough to fail. Reaching past the edges does no harm: the picture
// from -20, -10 to 880, 690 still covers.
TEST(FrameDamage, AFrameCoversTheScreenWhenItsFirstStepSetsEveryPixel) {
    const Item screen = Quad(0, 0, 800, 600, 40, 1);
    GlFrame cornerMissed = FrameOf({screen});
    // Lifts the bottom left corner to 0, 500, which opens a wedge along the bottom edge.
    cornerMissed.vertices[5].y = 500;
    GlFrame diagonalCrossed = FrameOf({screen});
    // The second triangle becomes top right, bottom right, bottom left. All four corners are still
    // in use, yet the triangles overlap on the right and leave the left side open, so looking at
    // the corners alone would not be enough.
    diagonalCrossed.vertices[3] = diagonalCrossed.vertices[1];
    const struct {
        const char* what;
        GlFrame frame;
        bool covers;
    } cases[] = {
        {"a clear", FrameOf({Clear(9), Quad(10, 10, 5, 5)}), true},
        {"a picture over the screen", FrameOf({screen, Quad(10, 10, 5, 5)}), true},
        {"a picture beyond the screen", FrameOf({Quad(-20, -10, 900, 700)}), true},
        {"nothing", GlFrame{}, false},
        {"a clear after a picture", FrameOf({Quad(10, 10, 5, 5), Clear(9)}), false},
        {"a picture short of the edge", FrameOf({Quad(0, 0, 800, 599)}), false},
        {"a blended picture over the screen", FrameOf({Blended(screen, BlendMode::Alpha)}), false},
        {"a masked picture over the screen", FrameOf({Blended(screen, BlendMode::Mask)}), false},
        {"a picture within a viewport", FrameOf({InViewport(screen, {0, 0, 800, 500})}), false},
        {"lines", FrameOf({Line(0, 0, 800, 600), Line(800, 0, -800, 600), Line(0, 0, 800, 0)}), false},
        {"triangles that leave a corner", cornerMissed, false},
        {"triangles that share no diagonal", diagonalCrossed, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoversScreen(c.frame), c.covers) << c.what;
}

// A thin slanted shape fills little of the box around it. Without a third argument both sights
// fall into one box of 312 x 522 = 162,864 pixels; with 16 the damage has to come to less than
// half of that.
TEST(FrameDamage, ALongThinTriangleMovedIsTakenBandByBandWhereThereIsRoomForMoreBoxes) {
    // The aiming sight: from the cannon at the bottom to the pointer near the top, swept aside.
    const auto sight = [](float tipX) {
        // The backdrop is the same in both sights, so only the triangle can cause damage.
        GlFrame frame = FrameOf({Quad(0, 0, 800, 600, 40, 1)});
        const std::size_t first = frame.vertices.size();
        for (const auto& [x, y] : {std::pair{390.0f, 560.0f}, {tipX, 40.0f}, {410.0f, 560.0f}})
            frame.vertices.push_back({x, y, 0, 0, 0, 250, 0, 128});
        frame.commands.push_back(
            {false, {Primitive::Triangles, 0, BlendMode::Alpha, kWholeScreen}, first, 3, {}});
        return frame;
    };
    // Only the tip moves, by 60 pixels; the foot stays at 390 to 410, so the two sights overlap
    // near the bottom and part toward the top.
    const GlFrame shown = sight(100.0f);
    const GlFrame next = sight(160.0f);
    const PixelRegion whole = FrameDamage(shown, next);
    const PixelRegion banded = FrameDamage(shown, next, 16);
    EXPECT_EQ(whole.Boxes(), (std::vector<PixelBox>{{99, 39, 411, 561}}));
    EXPECT_LT(banded.Area(), whole.Area() / 2);
    // Every pixel either sight covers is in the damage.
    for (const GlFrame* frame : {&shown, &next}) {
        const auto& v = frame->vertices;
        for (int y = 40; y < 560; ++y)
            for (int x = 0; x < 800; ++x) {
                const auto side = [&](int a, int b) {
                    return (v[std::size_t(b)].x - v[std::size_t(a)].x) *
                               (float(y) + 0.5f - v[std::size_t(a)].y) -
                           (v[std::size_t(b)].y - v[std::size_t(a)].y) *
                               (float(x) + 0.5f - v[std::size_t(a)].x);
                };
                const float s1 = side(4, 5), s2 = side(5, 6), s3 = side(6, 4);
                if (!((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)))
                    continue;
                const bool damaged =
                    std::any_of(banded.Boxes().begin(), banded.Boxes().end(), [&](const PixelBox& b) {
                        return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
                    });
                ASSERT_TRUE(damaged) << x << ", " << y;
            }
    }
}

// A clear texel leaves the screen as it was when the picture is blended, so the damage can shrink
// to the ink as long as each texel falls on exactly one pixel. The first three checks meet this.
// The others each break one condition, by Solid blending, a half-pixel offset, a width of 220 for
// 200 texels or no ink given, and get the box around the whole picture.
TEST(FrameDamage, AGlowOnWholePixelsDamagesOnlyWhereItsPictureIsNotClear) {
    // A 200 x 100 picture whose ink lies in two boxes, with a row and a column of margin each.
    const std::vector<PixelBox> inkBoxes{{9, 9, 61, 41}, {119, 49, 181, 91}};
    // TextureInk holds a pointer to the boxes, so inkBoxes has to outlive the FrameDamage calls
    // that use this function. Textures other than 7, such as the backdrop's 1, report no ink.
    const InkOf inkOf = [&](unsigned texture) -> std::optional<TextureInk> {
        return texture == 7 ? std::optional(TextureInk{200, 100, &inkBoxes}) : std::nullopt;
    };
    // The picture over a backdrop, at (x, y), `width` wide for the picture's 200 texels, in a tint.
    const auto glow = [](BlendMode blend, float x, float y, float width, std::uint8_t tint) {
        GlFrame frame = FrameOf({Quad(0, 0, 800, 600, 40, 1)});
        const std::size_t first = frame.vertices.size();
        const float right = x + width, bottom = y + 100.0f;
        // The texture coordinates run from 0 to 1 whatever the width, so a width of 200 gives each
        // texel one pixel and 220 stretches them.
        for (const auto& [px, py, u, v] : {std::tuple{x, y, 0.0f, 0.0f},
                                           {right, y, 1.0f, 0.0f},
                                           {right, bottom, 1.0f, 1.0f},
                                           {x, y, 0.0f, 0.0f},
                                           {right, bottom, 1.0f, 1.0f},
                                           {x, bottom, 0.0f, 1.0f}})
            frame.vertices.push_back({px, py, u, v, tint, tint, tint, 255});
        frame.commands.push_back({false, {Primitive::Triangles, 7, blend, kWholeScreen}, first, 6, {}});
        return frame;
    };
    const auto damage = [&](const GlFrame& shown, const GlFrame& next) {
        return Sorted(FrameDamage(shown, next, 24, inkOf).Boxes());
    };
    // The ink boxes moved by the picture's corner, 9 + 300 = 309 and 9 + 200 = 209. No further
    // pixel is added around them, as their margin is already included.
    const std::vector<PixelBox> inkAt300{{309, 209, 361, 241}, {419, 249, 481, 291}};
    EXPECT_EQ(damage(glow(BlendMode::Light, 300, 200, 200, 10), glow(BlendMode::Light, 300, 200, 200, 90)),
              inkAt300)
        << "a glow that only brightens";
    EXPECT_EQ(damage(glow(BlendMode::Alpha, 300, 200, 200, 10), glow(BlendMode::Alpha, 300, 200, 200, 90)),
              inkAt300)
        << "a picture blended over what lies there";
    // Old and new ink overlap and join: 309 to 361 with 310 to 362 gives 309 to 362.
    EXPECT_EQ(damage(glow(BlendMode::Light, 300, 200, 200, 10), glow(BlendMode::Light, 301, 200, 200, 10)),
              (std::vector<PixelBox>{{309, 209, 362, 241}, {419, 249, 482, 291}}))
        << "moved by a whole pixel";
    const std::vector<PixelBox> box{{299, 199, 501, 301}};
    EXPECT_EQ(damage(glow(BlendMode::Solid, 300, 200, 200, 10), glow(BlendMode::Solid, 300, 200, 200, 90)),
              box)
        << "drawn without blending, a clear texel is written too";
    // The sides lie at 300.5 and 500.5, are rounded outward to 300 and 501, and the margin takes
    // them to 299 and 502.
    EXPECT_EQ(
        damage(glow(BlendMode::Light, 300.5f, 200, 200, 10), glow(BlendMode::Light, 300.5f, 200, 200, 90)),
        (std::vector<PixelBox>{{299, 199, 502, 301}}))
        << "between pixels, the filter spreads each texel";
    EXPECT_EQ(damage(glow(BlendMode::Light, 300, 200, 220, 10), glow(BlendMode::Light, 300, 200, 220, 90)),
              (std::vector<PixelBox>{{299, 199, 521, 301}}))
        << "scaled";
    EXPECT_EQ(Sorted(FrameDamage(glow(BlendMode::Light, 300, 200, 200, 10),
                                 glow(BlendMode::Light, 300, 200, 200, 90), 24)
                         .Boxes()),
              box)
        << "without the ink";
}

} // namespace
