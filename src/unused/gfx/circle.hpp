#pragma once

#include <memory>

class TColor;

// A filled circle in a colour of its own.
class TCircle {
public:
    virtual ~TCircle() = default;

    static std::shared_ptr<TCircle> Create(int x, int y, int radius, std::shared_ptr<TColor> color);

    // In the colour when there is one, leaving white and opaque behind; else in the current colour.
    virtual int Draw() const;

    std::shared_ptr<TColor> Color;
    float r = 0.0f;
    float x = 0.0f; // centre
    float y = 0.0f;
};
