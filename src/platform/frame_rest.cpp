/*
 * Spares the backend a frame whose recorded calls equal those already on the screen. Note gathers
 * calls in frame_, and Flip compares them with shown_, then either drops them or lets the backend
 * flip and swaps the two lists. After a repeat, holdingBack_ makes the next frame's calls wait in
 * frame_ until Flip or HandOn replays them. HandOn has to run before anything changes what waiting
 * calls draw from, since they keep a pointer to the image and not its pixels.
 */
#include "platform/frame_rest.hpp"

#include <algorithm>
#include <utility>

namespace platform {

void KeptCall::Send(DrawBackend& backend) const {
    const KeptCall& call = *this;
    switch (call.kind) {
    case KeptCall::Kind::Image:
        backend.DrawImage(*call.image, call.frame, call.x, call.y, call.state);
        break;
    case KeptCall::Kind::ImageRect:
        backend.DrawImageRect(*call.image, call.frame, call.x, call.y, call.source, call.handle, call.state);
        break;
    case KeptCall::Kind::Rect:
        backend.DrawRect(call.x, call.y, call.width, call.height, call.filled, call.state);
        break;
    case KeptCall::Kind::Line:
        backend.DrawLine(call.x, call.y, call.width, call.height, call.state);
        break;
    case KeptCall::Kind::Oval:
        backend.DrawOval(call.x, call.y, call.width, call.height, call.state);
        break;
    case KeptCall::Kind::Poly:
        backend.DrawPoly(call.x, call.y, call.corners, call.feather, call.state);
        break;
    case KeptCall::Kind::Plot:
        backend.Plot(call.x, call.y, call.state);
        break;
    case KeptCall::Kind::Text:
        backend.DrawText(call.text, call.x, call.y, call.state);
        break;
    case KeptCall::Kind::Cls:
        backend.Cls(call.state);
        break;
    }
}

bool operator==(const KeptCall& a, const KeptCall& b) {
    // The stamp tells apart two draws of one image whose pixels changed in between, which the
    // pointer alone would miss.
    return a.kind == b.kind && a.image == b.image && a.imageStamp == b.imageStamp && a.frame == b.frame &&
           a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.filled == b.filled &&
           a.feather == b.feather && a.source == b.source && a.handle == b.handle && a.corners == b.corners &&
           a.text == b.text && SameState(a.state, b.state);
}

void FrameRest::Note(KeptCall call) {
    if (unkept_ == 0) {
        frame_.push_back(std::move(call));
    }
}

void FrameRest::HandOn(DrawBackend& backend) {
    frameComparable_ = false;
    if (!holdingBack_)
        return;
    // The replayed calls stay in frame_; with the flag down, Flip does not send them a second
    // time.
    holdingBack_ = false;
    Replay(backend);
}

bool FrameRest::Flip(DrawBackend& backend, const FlipSync sync) {
    if (unkept_ > 0) {
        // Nothing waits for replay here: the count starts only after a frame that differed, which
        // also ended holding back.
        --unkept_;
        backend.Flip(sync);
        shownKnown_ = false;
        frameComparable_ = true;
        return false;
    }
    const bool compared = frameComparable_ && shownKnown_;
    const bool repeats = compared && frame_ == shown_;
    // Returning before the swap leaves shown_ and holdingBack_ as they are, so a still picture
    // goes on resting.
    if (holdingBack_ && repeats) {
        frame_.clear();
        return true;
    }
    if (holdingBack_)
        Replay(backend);
    backend.Flip(sync);
    // A frame like the one before it is likely followed by another such: the next is held back to see.
    holdingBack_ = repeats;
    // After a run of changes one more change is enough to look away again, so that of frames that never
    // repeat only two in every few are kept.
    changing_ = repeats ? 0 : std::min(changing_ + (compared ? 1 : 0), kChangingFrames);
    // With both constants 8, the eighth differing comparison lets 8 frames pass. The next is kept
    // without a comparison, the one after is compared, and a difference there starts another 8:
    // two kept in ten.
    if (compared && !repeats && changing_ >= kChangingFrames) {
        unkept_ = kUnkeptFrames;
    }
    shownKnown_ = frameComparable_ && unkept_ == 0;
    frameComparable_ = true;
    std::swap(shown_, frame_);
    frame_.clear();
    return false;
}

void FrameRest::Forget() {
    shownKnown_ = false;
}

void FrameRest::Stop(DrawBackend& backend) {
    // Must come before the clear, which would otherwise lose the calls held back.
    HandOn(backend);
    frame_.clear();
    shownKnown_ = false;
    frameComparable_ = true;
    changing_ = 0;
    unkept_ = 0;
}

void FrameRest::Replay(DrawBackend& backend) const {
    for (const KeptCall& call : frame_)
        call.Send(backend);
}

} // namespace platform
