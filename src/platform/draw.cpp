#include "platform/draw.hpp"

#include "platform/font.hpp"
#include "platform/headless_backend.hpp"
#include "platform/image.hpp"

#include <utility>

namespace platform {

namespace {

std::unique_ptr<DrawBackend>& Backend() {
    static std::unique_ptr<DrawBackend> backend = std::make_unique<HeadlessBackend>();
    return backend;
}

} // namespace

void SetDrawBackend(std::unique_ptr<DrawBackend> backend) {
    Backend() = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

DrawBackend& CurrentDrawBackend() {
    return *Backend();
}

void DrawImage(Image& image, float x, float y, int frame) {
    if (image.ValidFrame(frame))
        CurrentDrawBackend().DrawImage(image, frame, x, y, CurrentDrawState());
}

void DrawImageRect(Image& image, float x, float y, const Rect& source, int frame, Point handle) {
    if (image.ValidFrame(frame) && source.width > 0.0f && source.height > 0.0f)
        CurrentDrawBackend().DrawImageRect(image, frame, x, y, source, handle, CurrentDrawState());
}

void DrawRect(float x, float y, float width, float height, bool filled) {
    CurrentDrawBackend().DrawRect(x, y, width, height, filled, CurrentDrawState());
}

void DrawLine(float x1, float y1, float x2, float y2) {
    CurrentDrawBackend().DrawLine(x1, y1, x2, y2, CurrentDrawState());
}

void DrawOval(float x, float y, float width, float height) {
    CurrentDrawBackend().DrawOval(x, y, width, height, CurrentDrawState());
}

void DrawPoly(float x, float y, const std::vector<Point>& corners, float feather) {
    if (corners.size() >= 3)
        CurrentDrawBackend().DrawPoly(x, y, corners, feather, CurrentDrawState());
}

void Plot(float x, float y) {
    CurrentDrawBackend().Plot(x, y, CurrentDrawState());
}

void DrawText(const std::string& utf8, float x, float y) {
    CurrentDrawBackend().DrawText(utf8, x, y, CurrentDrawState());
}

int TextWidth(const std::string& utf8) {
    const std::shared_ptr<Font>& font = GetImageFont();
    return font ? font->TextWidth(utf8) : 0;
}

int TextHeight() {
    const std::shared_ptr<Font>& font = GetImageFont();
    return font ? font->Height() : 0;
}

void Cls() {
    CurrentDrawBackend().Cls(CurrentDrawState());
}

void Flip(FlipSync sync) {
    CurrentDrawBackend().Flip(sync);
}

void CreateFrames(Image& image) {
    for (int frame = 0; frame < image.Frames(); ++frame)
        image.FrameTexture(frame, CurrentDrawBackend());
}

Pixmap GrabPixmap(int x, int y, int width, int height) {
    return CurrentDrawBackend().Grab(x, y, width, height);
}

void GrabImage(Image& image, int x, int y, int frame) {
    if (image.ValidFrame(frame))
        image.SetFramePixels(frame, GrabPixmap(x, y, image.Width(), image.Height()));
}

} // namespace platform
