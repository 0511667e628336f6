/*
 * Fills one rectangle in the box's own colour, which Init stores and Kill releases; a box without
 * a colour stays valid and draws nothing.
 */
#include "gfx/box.hpp"

#include "gfx/color.hpp"
#include "platform/draw.hpp"

std::shared_ptr<TBox> TBox::Create(const float x, const float y, const float width, const float height,
                                   std::shared_ptr<TColor> color) {
    auto box = std::make_shared<TBox>();
    box->Init(x, y, width, height, std::move(color));
    return box;
}

int TBox::Draw() const {
    if (!Color) {
        return 0;
    }
    // The colour is drawing state, so it is set just before the fill and restored right after.
    Color->Apply();
    platform::DrawRect(X, Y, W, H);
    Color->Restore();
    return 0;
}

int TBox::Init(const float x, const float y, const float width, const float height,
               std::shared_ptr<TColor> color) {
    X = x;
    Y = y;
    W = width;
    H = height;
    Color = std::move(color);
    return 0;
}

int TBox::Kill() {
    Color.reset();
    return 0;
}
