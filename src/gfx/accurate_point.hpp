#pragma once

// A point with fractional coordinates.
class TAccuratePoint {
public:
    int Set(const float x, const float y) {
        X = x;
        Y = y;
        return 0;
    }

    float X = 0.0f;
    float Y = 0.0f;
};
