/*
 * Keeps the drawing state in one file-local object that setters overwrite and getters read back.
 * Colours, alpha and viewport size are brought into range on the way in, while rotation, scale and
 * origin are stored as given. Nothing here locks, so calls from several threads need ordering by
 * the caller.
 */
#include "platform/draw_state.hpp"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

DrawState state;

int ClampComponent(int value) {
    return std::clamp(value, 0, 255);
}

Rgb ClampedRgb(int red, int green, int blue) {
    return {ClampComponent(red), ClampComponent(green), ClampComponent(blue)};
}

} // namespace

// The reference is to the live state and shows later changes; copy it to compare with SameState
// afterwards.
const DrawState& CurrentDrawState() {
    return state;
}
// This also lets go of the image font, so text draws nothing until SetImageFont is called again.
void ResetDrawState() {
    state = DrawState{};
}

// Floats compare exactly and fonts by pointer. A field added to DrawState must be added here too,
// or a change in it goes unnoticed.
bool SameState(const DrawState& a, const DrawState& b) {
    return a.color == b.color && a.alpha == b.alpha && a.blend == b.blend && a.rotation == b.rotation &&
           a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.originX == b.originX && a.originY == b.originY &&
           a.viewport == b.viewport && a.clearColor == b.clearColor && a.maskColor == b.maskColor &&
           a.autoMidHandle == b.autoMidHandle && a.imageFont == b.imageFont;
}

void SetColor(int red, int green, int blue) {
    state.color = ClampedRgb(red, green, blue);
}
Rgb GetColor() {
    return state.color;
}

void SetAlpha(float alpha) {
    // A NaN alpha would poison every blend; it counts as fully transparent.
    state.alpha = alpha >= 0.0f ? std::min(alpha, 1.0f) : 0.0f;
}
float GetAlpha() {
    return state.alpha;
}

void SetBlend(BlendMode mode) {
    state.blend = mode;
}
BlendMode GetBlend() {
    return state.blend;
}

void SetRotation(float degrees) {
    state.rotation = degrees;
}
float GetRotation() {
    return state.rotation;
}

void SetScale(float scaleX, float scaleY) {
    state.scaleX = scaleX;
    state.scaleY = scaleY;
}
float GetScaleX() {
    return state.scaleX;
}
float GetScaleY() {
    return state.scaleY;
}

void SetOrigin(float x, float y) {
    state.originX = x;
    state.originY = y;
}
float GetOriginX() {
    return state.originX;
}
float GetOriginY() {
    return state.originY;
}

void SetViewport(float x, float y, float width, float height) {
    // A negative size becomes 0: (10, 10, -5, 20) is stored with width 0, still at (10, 10).
    state.viewport = {x, y, std::max(width, 0.0f), std::max(height, 0.0f)};
}
Rect GetViewport() {
    return state.viewport;
}

void SetClearColor(int red, int green, int blue) {
    state.clearColor = ClampedRgb(red, green, blue);
}
Rgb GetClearColor() {
    return state.clearColor;
}

void SetMaskColor(int red, int green, int blue) {
    state.maskColor = ClampedRgb(red, green, blue);
}
Rgb GetMaskColor() {
    return state.maskColor;
}

void SetAutoMidHandle(bool on) {
    state.autoMidHandle = on;
}
bool GetAutoMidHandle() {
    return state.autoMidHandle;
}

void SetImageFont(std::shared_ptr<Font> font) {
    state.imageFont = std::move(font);
}
const std::shared_ptr<Font>& GetImageFont() {
    return state.imageFont;
}

} // namespace platform
