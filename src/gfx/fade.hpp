#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class Channel;
class Image;
} // namespace platform

// A blocking fade of one picture over a cleared screen, with an optional moving background and a sound
// channel whose volume follows the picture; it runs its own drawing loop on the millisecond clock, before
// the main loop starts (the start-up splash), and any key or mouse press or a quit request cuts it short.
class TFade {
public:
    TFade() = default;
    virtual ~TFade() = default;
    TFade(const TFade&) = delete;
    TFade& operator=(const TFade&) = delete;

    // Stores the three and restarts the clock. Returns 0.
    virtual int Init(float length, std::shared_ptr<platform::Image> image,
                     std::shared_ptr<platform::Channel> channel);
    // Restarts the clock from now. Returns 0.
    virtual int Reset();
    // The picture's top-left corner so that it sits in the middle of the screen. Returns 0.
    virtual int CentreImage();
    // Fades the picture in (out 0) or out (out 1) over Length from the last Reset. 1 when it ran to the
    // end, -1 when a press or a quit request ended it; either way the solid drawing state is left behind.
    virtual int FadeDo(int out);
    // Holds the picture fully visible for `hold` ms. 0 when the time passed, -1 when a press or a quit
    // request ended it.
    virtual int WaitForTime(float hold);
    // One step of the background's scroll, zoom and opacity at the clock reading `now`. Returns 0.
    virtual int MoveBackground(std::uint32_t now, float elapsed);
    // One whole frame, flipped; leaves the alpha blend and the alpha Ratio. Returns 0.
    virtual int Draw();
    // Draws one frame with the picture fully shown. Returns 0.
    virtual int Full();
    // Draws one frame with the picture gone. Returns 0.
    virtual int Zero();

    std::shared_ptr<platform::Channel> Channel; // its volume follows Ratio
    std::shared_ptr<platform::Image> Image;
    int X = 0; // the picture's top-left corner
    int Y = 0;
    // The clock readings stay whole 32-bit counts, and times are taken as differences that wrap with the
    // count: as a float the count after some days of uptime moves in steps of hundreds of milliseconds,
    // and a fade running across the wrap would never end.
    float Length = 0.0f;         // ms of one fade
    std::uint32_t StartTime = 0; // clock reading at the last Reset
    float Elapsed = 0.0f;        // ms since StartTime at the last pass
    float Ratio = 0.0f;          // the picture's opacity
    std::uint32_t LastTime = 0;  // clock reading at the last background step
    std::shared_ptr<platform::Image> Background;
    float BackgroundX = 0.0f; // scroll offset
    float BackgroundY = 0.0f;
    float BackgroundZoom = 1.0f;
    float BackgroundXSpeed = 0.0f; // pixels per second
    float BackgroundYSpeed = 0.0f;
    float BackgroundZoomSpeed = 0.0f; // per second
    float BackgroundFadeTime = 0.0f;  // ms over which the background fades in and out
    float BackgroundAlpha = 0.0f;
    int Out = 0; // what the running loop does: 0 fade in, 1 fade out, -1 hold

private:
    float FadingBackgroundAlpha(float elapsed) const;
};
