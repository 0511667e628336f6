/*
 * Tests a circle against a line segment by finding the segment's point nearest to the centre; just
 * touching counts as a hit.
 */
#include "gfx/circle_line_intersect.hpp"

#include "gfx/circle.hpp"
#include "gfx/line.hpp"

int ccCircleLineIntersect(const TCircle& circle, const TLine& line) {
    const double cx = circle.x;
    const double cy = circle.y;
    const double dx = line.ex - line.sx;
    const double dy = line.ey - line.sy;
    double u = ((cx - line.sx) * dx + (cy - line.sy) * dy) / (dx * dx + dy * dy);
    // A segment of no length gives 0/0, a NaN; the negated test sends that to the start point too.
    if (!(u >= 0.0)) {
        u = 0.0;
    } else if (u > 1.0) {
        u = 1.0;
    }
    const double offX = cx - (line.sx + u * dx);
    const double offY = cy - (line.sy + u * dy);
    const double r = circle.r;
    return offX * offX + offY * offY <= r * r ? 1 : 0;
}
