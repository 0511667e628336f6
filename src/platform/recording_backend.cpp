/*
 * Turns each drawing call into a DrawCall appended to one list, so that order, arguments and state
 * can be compared without looking at pixels. Each override goes through Record, which stores the
 * operation and the state, and then fills in the fields its operation uses; the others keep their
 * defaults. Flip and Grab are given no state, so they record the current one.
 */
#include "platform/recording_backend.hpp"

#include "platform/image.hpp"

namespace platform {

DrawCall& RecordingBackend::Record(DrawOp op, const DrawState& state) {
    // The returned reference points into the vector, and the next Record or Clear can invalidate
    // it: fill in the call before recording another.
    DrawCall& call = calls_.emplace_back();
    call.op = op;
    call.state = state;
    return call;
}

void RecordingBackend::DrawImage(Image& image, int frame, float x, float y, const DrawState& state) {
    DrawCall& call = Record(DrawOp::Image, state);
    // Only the address is kept, so the image must outlive any use of this pointer.
    call.image = &image;
    call.frame = frame;
    call.x = x;
    call.y = y;
    // Read now, so a handle changed later does not alter the recorded call.
    call.handle = {image.HandleX(), image.HandleY()};
}

void RecordingBackend::DrawImageRect(Image& image, int frame, float x, float y, const Rect& source,
                                     Point handle, const DrawState& state) {
    DrawCall& call = Record(DrawOp::ImageRect, state);
    call.image = &image;
    call.frame = frame;
    call.x = x;
    call.y = y;
    call.source = source;
    call.handle = handle;
}

void RecordingBackend::DrawRect(float x, float y, float width, float height, bool filled,
                                const DrawState& state) {
    DrawCall& call = Record(DrawOp::Rect, state);
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    call.filled = filled;
}

void RecordingBackend::DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) {
    DrawCall& call = Record(DrawOp::Line, state);
    // Both ends go into points, in call order; x, y, width and height stay 0.
    call.points = {{x1, y1}, {x2, y2}};
}

void RecordingBackend::DrawOval(float x, float y, float width, float height, const DrawState& state) {
    DrawCall& call = Record(DrawOp::Oval, state);
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
}

void RecordingBackend::DrawPoly(float x, float y, const std::vector<Point>& corners, float feather,
                                const DrawState& state) {
    DrawCall& call = Record(DrawOp::Poly, state);
    call.x = x;
    call.y = y;
    // The corners are copied as given, not moved by x and y.
    call.points = corners;
    call.feather = feather;
}

void RecordingBackend::Plot(float x, float y, const DrawState& state) {
    DrawCall& call = Record(DrawOp::Plot, state);
    call.x = x;
    call.y = y;
}

void RecordingBackend::DrawText(const std::string& utf8, float x, float y, const DrawState& state) {
    DrawCall& call = Record(DrawOp::Text, state);
    call.text = utf8;
    call.x = x;
    call.y = y;
}

void RecordingBackend::Cls(const DrawState& state) {
    Record(DrawOp::Cls, state);
}

void RecordingBackend::Flip(FlipSync sync) {
    Record(DrawOp::Flip, CurrentDrawState()).sync = sync;
}

Pixmap RecordingBackend::Grab(int x, int y, int width, int height) {
    DrawCall& call = Record(DrawOp::Grab, CurrentDrawState());
    call.x = float(x);
    call.y = float(y);
    call.width = float(width);
    call.height = float(height);
    // The call is recorded first; the returned pixmap is whatever the headless backend makes.
    return HeadlessBackend::Grab(x, y, width, height);
}

} // namespace platform
