/*
 * Carries a colour between callers, the record and the drawing state. Copy goes through Set and
 * GetFull through Get, while Apply and ApplyNoAlpha write to the drawing state and leave the
 * record alone.
 */
#include "gfx/color.hpp"

#include "platform/draw_state.hpp"

std::shared_ptr<TColor> TColor::Create(const int red, const int green, const int blue, const float alpha) {
    return std::make_shared<TColor>(red, green, blue, alpha);
}

int TColor::Apply() const {
    platform::SetColor(R, G, B);
    platform::SetAlpha(Alpha);
    return 0;
}

int TColor::ApplyNoAlpha() const {
    platform::SetColor(R, G, B);
    return 0;
}

int TColor::Copy(const TColor& other) {
    return Set(other.R, other.G, other.B, other.Alpha);
}

int TColor::Get(int& red, int& green, int& blue) const {
    red = R;
    green = G;
    blue = B;
    return 0;
}

int TColor::GetFull(int& red, int& green, int& blue, float& alpha) const {
    Get(red, green, blue);
    alpha = Alpha;
    return 0;
}

int TColor::Restore() const {
    // Fixed values, so the record keeps its own colour and a later Apply brings it back.
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1.0f);
    return 0;
}

int TColor::Set(const int red, const int green, const int blue, const float alpha) {
    R = red;
    G = green;
    B = blue;
    Alpha = alpha;
    return 0;
}
