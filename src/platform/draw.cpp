#include "platform/draw.hpp"

#include "platform/clock.hpp"
#include "platform/display_wait.hpp"
#include "platform/flip_pacer.hpp"
#include "platform/font.hpp"
#include "platform/frame_rest.hpp"
#include "platform/headless_backend.hpp"
#include "platform/image.hpp"
#include "platform/window_link.hpp"

#include <SDL.h>

#include <utility>

namespace platform {

namespace {

std::unique_ptr<DrawBackend>& Backend() {
    static std::unique_ptr<DrawBackend> backend = std::make_unique<HeadlessBackend>();
    return backend;
}

// Never destroyed: pictures that go at the program's end still ask it whether it holds calls.
FrameRest& Rest() {
    static FrameRest* const rest = new FrameRest;
    return *rest;
}

struct RestingState {
    bool on = false;
    bool lastFlipRested = false;
    int restedFlips = 0; // in a row, up to the last flip
    SDL_Window* pacedWindow = nullptr;
    FlipPacer pacer{nullptr};
    int windowWidth = 0; // at the last flip
    int windowHeight = 0;
};

RestingState& Resting() {
    static RestingState resting;
    return resting;
}

// The still runs begun and not yet ended; only the outermost can be repeated.
struct StillRuns {
    std::uint64_t lastNumber = 0;
    int open = 0;
    bool inBackend = false; // the backend is taking the outermost run's calls to repeat them later
};

StillRuns& OpenStillRuns() {
    static StillRuns runs;
    return runs;
}

// Notes the call while resting is on, and hands it to the backend unless the rest holds it back.
void Draw(KeptCall call) {
    if (!Resting().on) {
        call.Send(CurrentDrawBackend());
        return;
    }
    if (!Rest().HoldsBack())
        call.Send(CurrentDrawBackend());
    Rest().Note(std::move(call));
}

// Whether the frame's calls are noted at all. Pictures are drawn hundreds of times a frame: in a frame the
// rest lets pass unkept, they go to the backend without being copied into a call first.
bool Noted() {
    return Resting().on && Rest().Keeps();
}

KeptCall Call(KeptCall::Kind kind, float x, float y) {
    KeptCall call;
    call.kind = kind;
    call.x = x;
    call.y = y;
    call.state = CurrentDrawState();
    return call;
}

KeptCall ImageCall(KeptCall::Kind kind, Image& image, int frame, float x, float y) {
    KeptCall call = Call(kind, x, y);
    call.image = &image;
    call.imageStamp = image.Stamp();
    call.frame = frame;
    return call;
}

KeptCall BoxCall(KeptCall::Kind kind, float x, float y, float width, float height) {
    KeptCall call = Call(kind, x, y);
    call.width = width;
    call.height = height;
    return call;
}

// A rested flip waits as the backend's flip would have, so the loop passes no faster than the display shows;
// once the picture has stood still for a while, longer, unless the display brings something first.
void WaitAsRested(FlipSync sync) {
    RestingState& resting = Resting();
    SDL_Window* const window = CurrentWindowLink().window;
    if (window != resting.pacedWindow) {
        resting.pacedWindow = window;
        resting.pacer = FlipPacer(window);
    }
    const int owed = resting.pacer.Keep(sync);
    const int longer =
        LongerRest(resting.restedFlips, sync != FlipSync::Immediate, resting.pacer.RefreshMilliseconds());
    if (longer > 0)
        WaitForDisplay(owed + longer);
}

// The same calls show another picture in a window of another size.
void ForgetShownFrameOfAnotherSize(RestingState& resting) {
    int width = 0;
    int height = 0;
    if (SDL_Window* const window = CurrentWindowLink().window)
        SDL_GetWindowSize(window, &width, &height);
    if (width != resting.windowWidth || height != resting.windowHeight)
        Rest().Forget();
    resting.windowWidth = width;
    resting.windowHeight = height;
}

// What reads the picture or makes its textures needs the frame as far as it is drawn.
void HandOnHeldCalls() {
    if (Resting().on)
        Rest().HandOn(CurrentDrawBackend());
}

} // namespace

void SetDrawBackend(std::unique_ptr<DrawBackend> backend) {
    Backend() = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
    Rest().Forget();
}

DrawBackend& CurrentDrawBackend() {
    return *Backend();
}

void RestRepeatedFrames(const bool on) {
    if (!on)
        Rest().Stop(CurrentDrawBackend());
    Resting().on = on;
}

bool LastFlipRested() {
    return Resting().lastFlipRested;
}

void ForgetShownFrame() {
    Rest().Forget();
    CurrentDrawBackend().ForgetShownFrame();
}

void BeforeImageChange() {
    if (Rest().HoldsCalls())
        HandOnHeldCalls();
}

void DrawImage(Image& image, float x, float y, int frame) {
    if (!image.ValidFrame(frame))
        return;
    if (!Noted()) {
        CurrentDrawBackend().DrawImage(image, frame, x, y, CurrentDrawState());
        return;
    }
    Draw(ImageCall(KeptCall::Kind::Image, image, frame, x, y));
}

void DrawImageRect(Image& image, float x, float y, const Rect& source, int frame, Point handle) {
    if (!image.ValidFrame(frame) || source.width <= 0.0f || source.height <= 0.0f)
        return;
    if (!Noted()) {
        CurrentDrawBackend().DrawImageRect(image, frame, x, y, source, handle, CurrentDrawState());
        return;
    }
    KeptCall call = ImageCall(KeptCall::Kind::ImageRect, image, frame, x, y);
    call.source = source;
    call.handle = handle;
    Draw(std::move(call));
}

void DrawRect(float x, float y, float width, float height, bool filled) {
    KeptCall call = BoxCall(KeptCall::Kind::Rect, x, y, width, height);
    call.filled = filled;
    Draw(std::move(call));
}

void DrawLine(float x1, float y1, float x2, float y2) {
    Draw(BoxCall(KeptCall::Kind::Line, x1, y1, x2, y2));
}

void DrawOval(float x, float y, float width, float height) {
    Draw(BoxCall(KeptCall::Kind::Oval, x, y, width, height));
}

void DrawPoly(float x, float y, const std::vector<Point>& corners, float feather) {
    if (corners.size() < 3)
        return;
    KeptCall call = Call(KeptCall::Kind::Poly, x, y);
    call.corners = corners;
    call.feather = feather;
    Draw(std::move(call));
}

void Plot(float x, float y) {
    Draw(Call(KeptCall::Kind::Plot, x, y));
}

void DrawText(const std::string& utf8, float x, float y) {
    KeptCall call = Call(KeptCall::Kind::Text, x, y);
    call.text = utf8;
    Draw(std::move(call));
}

int TextWidth(const std::string& utf8) {
    const std::shared_ptr<Font>& font = GetImageFont();
    return font ? font->TextWidth(utf8) : 0;
}

int TextHeight() {
    const std::shared_ptr<Font>& font = GetImageFont();
    return font ? font->Height() : 0;
}

std::uint64_t NewStillRun() {
    return ++OpenStillRuns().lastNumber;
}

bool BeginStillRun(const std::uint64_t run) {
    StillRuns& runs = OpenStillRuns();
    // Calls that the rest keeps must all reach it, to be compared with the frame before.
    if (runs.open++ > 0 || Noted())
        return true;
    if (CurrentDrawBackend().RepeatStillRun(run, CurrentDrawState())) {
        --runs.open;
        return false;
    }
    runs.inBackend = true;
    return true;
}

void EndStillRun() {
    StillRuns& runs = OpenStillRuns();
    if (runs.open == 0 || --runs.open > 0 || !std::exchange(runs.inBackend, false))
        return;
    CurrentDrawBackend().EndStillRun(CurrentDrawState());
}

void Cls() {
    Draw(Call(KeptCall::Kind::Cls, 0.0f, 0.0f));
}

void Flip(FlipSync sync) {
    // A flip that came without a Delay since the one before still keeps to the pace.
    PayOwedDelay();
    RestingState& resting = Resting();
    if (resting.on)
        ForgetShownFrameOfAnotherSize(resting);
    resting.lastFlipRested = resting.on && Rest().Flip(CurrentDrawBackend(), sync);
    resting.restedFlips = resting.lastFlipRested ? resting.restedFlips + 1 : 0;
    if (resting.lastFlipRested)
        WaitAsRested(sync);
    else if (!resting.on)
        CurrentDrawBackend().Flip(sync);
}

void CreateFrames(Image& image) {
    HandOnHeldCalls();
    for (int frame = 0; frame < image.Frames(); ++frame)
        image.FrameTexture(frame, CurrentDrawBackend());
}

Pixmap GrabPixmap(int x, int y, int width, int height) {
    HandOnHeldCalls();
    return CurrentDrawBackend().Grab(x, y, width, height);
}

void GrabImage(Image& image, int x, int y, int frame) {
    if (image.ValidFrame(frame))
        image.SetFramePixels(frame, GrabPixmap(x, y, image.Width(), image.Height()));
}

} // namespace platform
