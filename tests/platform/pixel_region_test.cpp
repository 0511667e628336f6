/*
 * Checks a region that collects pixel boxes as a short list of disjoint ones, joining boxes into
 * their bounding box when they overlap or the list would grow too long. Fixed cases pin down the
 * resulting boxes and their order, and a scatter of 40 boxes checks the limit and the coverage.
 */
#include "platform/pixel_region.hpp"

#include "support/pixel_box_print.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

PixelRegion RegionOf(const std::vector<PixelBox>& boxes) {
    PixelRegion region;
    for (const PixelBox& box : boxes)
        region.Add(box);
    return region;
}

TEST(PixelRegion, KeepsBoxesApartUntilTheyOverlapOrAreTooMany) {
    // Right and bottom edges are exclusive: {5, 5, 5, 9} is empty and is dropped, and two boxes
    // that share x = 10 do not overlap.
    const struct {
        const char* what;
        std::vector<PixelBox> added;
        std::vector<PixelBox> boxes;
    } cases[] = {
        {"nothing", {{5, 5, 5, 9}}, {}},
        {"two apart", {{0, 0, 10, 10}, {50, 0, 60, 10}}, {{0, 0, 10, 10}, {50, 0, 60, 10}}},
        {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 20, 20}}, {{0, 0, 20, 20}}},
        {"one across two", {{0, 0, 10, 10}, {50, 0, 60, 10}, {5, 2, 55, 4}}, {{0, 0, 60, 10}}},
        // The box joined with its first neighbour reaches a box it did not overlap itself.
        {"a chain", {{12, 8, 20, 30}, {0, 0, 10, 10}, {8, 0, 15, 7}}, {{0, 0, 20, 30}}},
        {"a fifth far box joins the two nearest",
         {{0, 0, 10, 10}, {700, 0, 710, 10}, {0, 500, 10, 510}, {700, 500, 710, 510}, {20, 0, 30, 10}},
         {{700, 0, 710, 10}, {0, 500, 10, 510}, {700, 500, 710, 510}, {0, 0, 30, 10}}},
    };
    for (const auto& c : cases) {
        const PixelRegion region = RegionOf(c.added);
        EXPECT_EQ(region.Boxes(), c.boxes) << c.what;
        int area = 0;
        for (const PixelBox& box : c.boxes)
            area += box.Area();
        // A plain sum works because held boxes are disjoint. A joined box counts its gaps too:
        // "one across two" gives 60 * 10 = 600.
        EXPECT_EQ(region.Area(), area) << c.what;
    }
}

TEST(PixelRegion, ManyScatteredBoxesEndAsFewDisjointBoxesHoldingThemAll) {
    std::vector<PixelBox> added;
    for (int i = 0; i < 40; ++i) {
        // Scatters the boxes the same way on each run: i = 5 gives x = 785 % 780 = 5 and y = 445.
        const int x = (i * 157) % 780;
        const int y = (i * 89) % 580;
        added.push_back({x, y, x + 3 + i % 17, y + 2 + i % 13});
    }
    const PixelRegion region = RegionOf(added);
    const std::vector<PixelBox>& boxes = region.Boxes();
    EXPECT_LE(boxes.size(), PixelRegion::kMostBoxes);
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_TRUE(boxes[a].Within(boxes[b]).Empty()) << a << " and " << b << " overlap";
    // Within gives the common part of two boxes, so a result equal to the added box means that one
    // held box contains it whole.
    for (const PixelBox& box : added)
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                [&](const PixelBox& held) { return box.Within(held) == box; }))
            << box.left << ", " << box.top;
}

} // namespace
