/*
 * Compares the squared distance between segment and centre with the squared radius, which needs no
 * root: offset (3, 4) and radius 5 give 25 <= 25, a touch.
 */
#include "unused/gfx/circle_line_intersect.hpp"

#include "common/numbers.hpp"
#include "unused/gfx/circle.hpp"
#include "unused/gfx/line.hpp"

int ccCircleLineIntersect(const TCircle& circle, const TLine& line) {
    const TVector offset = ccOffsetFromSegment(line.sx, line.sy, line.ex, line.ey, circle.x, circle.y);
    const double r = circle.r;
    return offset.x * offset.x + offset.y * offset.y <= r * r ? 1 : 0;
}
