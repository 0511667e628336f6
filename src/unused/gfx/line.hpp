#pragma once

#include <memory>

class TColor;
class TVector;

// A line segment in double precision with an optional colour.
class TLine {
public:
    TLine() = default;
    TLine(double startX, double startY, double endX, double endY)
        : sx(startX), sy(startY), ex(endX), ey(endY) {}
    virtual ~TLine() = default;

    static std::shared_ptr<TLine> Create(double startX, double startY, double endX, double endY);
    // From (x, y) along the vector.
    static std::shared_ptr<TLine> CreateFromVector(double startX, double startY, const TVector& vector);

    // Brings `length` up to date; nothing else does.
    virtual int CalcLength();
    // Infinite or undefined for a vertical line.
    virtual double CalcSlope() const;
    // In the colour when there is one, leaving white and opaque behind; `lastPixel` says whether the end
    // point is drawn.
    virtual int Draw(int lastPixel) const;
    // From the start to the end point.
    virtual std::shared_ptr<TVector> GetVector() const;
    // From (x, y) along the vector; `length` is left as it was.
    virtual int SetFromVector(const TVector& vector, int startX, int startY);

    double sx = 0.0; // start
    double sy = 0.0;
    double ex = 0.0; // end
    double ey = 0.0;
    double length = 0.0;
    std::shared_ptr<TColor> Color;
};
