#pragma once

#include "platform/draw_backend.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One drawing call of a frame as the frame rest keeps it: enough to compare it with the frame before and to
// hand it to the backend later.
struct KeptCall {
    enum class Kind { Image, ImageRect, Rect, Line, Oval, Poly, Plot, Text, Cls };

    Kind kind = Kind::Cls;
    Image* image = nullptr;
    std::uint64_t imageStamp = 0; // what the picture showed when it was drawn
    int frame = 0;
    float x = 0.0f; // the call's position; Line: its first end
    float y = 0.0f;
    float width = 0.0f; // Rect and Oval: the size; Line: the second end
    float height = 0.0f;
    bool filled = false;
    float feather = 0.0f;
    Rect source;
    Point handle;
    std::vector<Point> corners;
    std::string text;
    DrawState state;

    // Makes the call in the backend.
    void Send(DrawBackend& backend) const;

    friend bool operator==(const KeptCall&, const KeptCall&);
};

// Lets a frame that repeats the one shown rest: once a frame has come out like the one before it, the next
// frame's calls are kept back instead of going to the backend, and when at the flip they are the same again
// the backend neither builds nor shows anything. A frame that differs is handed on whole, so nothing shown
// comes later than it would have. While frames keep changing, as while the player aims, most are neither
// kept nor compared: the rest then begins a few frames after the picture stands still.
class FrameRest {
public:
    // Changing frames in a row after which the rest looks away, and the frames it then lets pass unkept.
    static constexpr int kChangingFrames = 8;
    static constexpr int kUnkeptFrames = 8;

    // Whether the calls go to the backend only at the flip.
    bool HoldsBack() const { return holdingBack_; }
    // Whether calls of this frame wait for the flip.
    bool HoldsCalls() const { return holdingBack_ && !frame_.empty(); }
    // Whether the calls of this frame are kept at all: a frame let pass unkept needs them only in the backend.
    bool Keeps() const { return unkept_ == 0; }
    // Notes a call of the frame; the caller hands it to the backend at once unless the rest holds it back.
    void Note(KeptCall call);
    // Something besides drawing reads or changes what the frame is drawn from (a grab, a texture, a
    // picture's pixels): the calls held back go to the backend, the rest of the frame goes straight there,
    // and the frame is not taken as the one to compare the next with.
    void HandOn(DrawBackend& backend);
    // Ends the frame: true when it repeats the shown one and rests; otherwise the backend has drawn and
    // flipped it.
    bool Flip(DrawBackend& backend, FlipSync sync);
    // The shown picture is lost (a new backend, an uncovered window): the next frame is drawn.
    void Forget();
    // Rest is switched off: the calls held back go to the backend, and nothing of the frames before is kept.
    void Stop(DrawBackend& backend);

private:
    void Replay(DrawBackend& backend) const;

    std::vector<KeptCall> frame_;
    std::vector<KeptCall> shown_;
    bool holdingBack_ = false;
    bool frameComparable_ = true; // nothing but the calls decided the frame
    bool shownKnown_ = false;     // shown_ holds the calls of the picture on the screen
    int changing_ = 0;            // compared frames in a row that differed from the one before
    int unkept_ = 0;              // frames still to pass without being kept
};

} // namespace platform
