/*
 * Keeps a segment as two end points and derives its length, slope and vector from them on request.
 * Moving a point does not refresh the stored length.
 */
#include "unused/gfx/line.hpp"

#include "common/numbers.hpp"
#include "gfx/color.hpp"
#include "platform/draw.hpp"

#include <cmath>

std::shared_ptr<TLine> TLine::Create(const double startX, const double startY, const double endX,
                                     const double endY) {
    return std::make_shared<TLine>(startX, startY, endX, endY);
}

std::shared_ptr<TLine> TLine::CreateFromVector(const double startX, const double startY,
                                               const TVector& vector) {
    return Create(startX, startY, startX + vector.x, startY + vector.y);
}

int TLine::CalcLength() {
    // From (1, 1) to (4, 5) the differences are 3 and 4, which gives 5.
    length = std::sqrt((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy));
    return 0;
}

double TLine::CalcSlope() const {
    return (ey - sy) / (ex - sx);
}

int TLine::Draw(const int lastPixel) const {
    // Without a colour of its own the line takes whatever drawing colour is in force.
    if (Color) {
        Color->Apply();
    }
    // The drawing layer leaves a line's end pixel out, as the outlines of boxes want.
    platform::DrawLine(float(sx), float(sy), float(ex), float(ey));
    if (lastPixel != 0) {
        platform::Plot(float(ex), float(ey));
    }
    if (Color) {
        Color->Restore();
    }
    return 0;
}

std::shared_ptr<TVector> TLine::GetVector() const {
    // End minus start: (4, 5) less (1, 1) gives (3, 4).
    auto vector = TVector::Create(ex, ey);
    vector->SubtractVector(TVector(sx, sy));
    return vector;
}

int TLine::SetFromVector(const TVector& vector, const int startX, const int startY) {
    sx = double(startX);
    sy = double(startY);
    // Built on the start point just stored, so sx and sy must be set first.
    ex = sx + vector.x;
    ey = sy + vector.y;
    return 0;
}
