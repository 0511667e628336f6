/*
 * Implements drawing without any output: drawing calls ignore their arguments, no texture is ever
 * made, and a grab gives a black picture of the requested size.
 */
#include "platform/headless_backend.hpp"

namespace platform {

// Image::FrameTexture passes this null on and keeps the frame's pixmap, which it drops only once a
// texture exists.
std::unique_ptr<Texture> HeadlessBackend::CreateTexture(const Pixmap&, int) {
    return nullptr;
}
bool HeadlessBackend::TextureUsable(const Texture&) const {
    return false;
}
void HeadlessBackend::UpdateTexture(Texture&, const Pixmap&, int) {}

void HeadlessBackend::DrawImage(Image&, int, float, float, const DrawState&) {}
void HeadlessBackend::DrawImageRect(Image&, int, float, float, const Rect&, Point, const DrawState&) {}
void HeadlessBackend::DrawRect(float, float, float, float, bool, const DrawState&) {}
void HeadlessBackend::DrawLine(float, float, float, float, const DrawState&) {}
void HeadlessBackend::DrawOval(float, float, float, float, const DrawState&) {}
void HeadlessBackend::DrawPoly(float, float, const std::vector<Point>&, float, const DrawState&) {}
void HeadlessBackend::Plot(float, float, const DrawState&) {}
void HeadlessBackend::DrawText(const std::string&, float, float, const DrawState&) {}
void HeadlessBackend::Cls(const DrawState&) {}
void HeadlessBackend::Flip(FlipSync) {}

Pixmap HeadlessBackend::Grab(int, int, int width, int height) {
    Pixmap pixels(width, height, Argb(255, 0, 0, 0));
    // Marked as a picture without alpha, so Image::ApplyMask still applies: a masked image whose
    // mask colour is black turns a grab transparent.
    pixels.SetHasAlpha(false);
    return pixels;
}

} // namespace platform
