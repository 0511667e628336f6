#pragma once

#include <memory>

// One zoom request: a point, an amount and a kind.
struct TZoomDirection {
    static std::shared_ptr<TZoomDirection> Create(float x, float y, float amount, int kind) {
        return std::make_shared<TZoomDirection>(TZoomDirection{x, y, amount, kind});
    }

    float X = 0.0f;
    float Y = 0.0f;
    float ZoomAmount = 0.0f;
    int ZoomType = 0;
};
