#pragma once

#include "platform/logical_screen.hpp"

#include <memory>

namespace platform {

class Font;

// How a drawn pixel meets the pixel beneath it.
enum class BlendMode {
    Mask,  // no blending; pixels under alpha 0.5 are dropped
    Solid, // no blending, no alpha test
    Alpha, // source alpha over the target
    Light, // additive: source colour times source alpha added to the target
    Shade, // the target multiplied by the source colour
};

struct Rgb {
    int red = 255;
    int green = 255;
    int blue = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The one global drawing state: every drawing call reads it, every setter below changes it for all that
// follows.
struct DrawState {
    Rgb color;
    float alpha = 1.0f;
    BlendMode blend = BlendMode::Solid;
    float rotation = 0.0f; // degrees, clockwise on the screen
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float originX = 0.0f; // added to every drawing position
    float originY = 0.0f;
    Rect viewport{0.0f, 0.0f, float(kLogicalWidth),
                  float(kLogicalHeight)}; // drawing outside it is clipped away
    Rgb clearColor{0, 0, 0};
    Rgb maskColor{250, 95, 225}; // the game's transparent colour in pictures without alpha
    bool autoMidHandle = false;
    std::shared_ptr<Font> imageFont; // null: text draws nothing and measures 0
};

const DrawState& CurrentDrawState();
void ResetDrawState();
// Whether two states draw every call alike.
bool SameState(const DrawState& a, const DrawState& b);

// Colour components are clamped into 0..255, the alpha into 0..1.
void SetColor(int red, int green, int blue);
Rgb GetColor();
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(BlendMode mode);
BlendMode GetBlend();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float scaleX, float scaleY);
float GetScaleX();
float GetScaleY();
void SetOrigin(float x, float y);
float GetOriginX();
float GetOriginY();
void SetViewport(float x, float y, float width, float height);
Rect GetViewport();
void SetClearColor(int red, int green, int blue);
Rgb GetClearColor();
void SetMaskColor(int red, int green, int blue);
Rgb GetMaskColor();
void SetAutoMidHandle(bool on);
bool GetAutoMidHandle();
void SetImageFont(std::shared_ptr<Font> font);
const std::shared_ptr<Font>& GetImageFont();

} // namespace platform
