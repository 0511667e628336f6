/*
 * Draws a filled circle, wrapping the drawing call in the colour's Apply and Restore when a colour
 * is set.
 */
#include "unused/gfx/circle.hpp"

#include "gfx/color.hpp"
#include "platform/draw.hpp"

std::shared_ptr<TCircle> TCircle::Create(const int x, const int y, const int radius,
                                         std::shared_ptr<TColor> color) {
    auto circle = std::make_shared<TCircle>();
    circle->x = float(x);
    circle->y = float(y);
    circle->r = float(radius);
    circle->Color = std::move(color);
    return circle;
}

int TCircle::Draw() const {
    if (Color) {
        Color->Apply();
    }
    // Centre and radius become a corner and a size: centre (50, 40) with radius 10 gives (40, 30)
    // and 20 by 20.
    platform::DrawOval(x - r, y - r, 2.0f * r, 2.0f * r);
    if (Color) {
        Color->Restore();
    }
    return 0;
}
