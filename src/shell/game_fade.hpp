#pragma once

#include <memory>

class TGameChannel;

namespace platform {
class Channel;
} // namespace platform

// The usual length of a screen fade in milliseconds.
inline constexpr int FADE_SPEED = 500;

// The `out` of TGameFade::Init: which way the picture goes.
inline constexpr int FADE_IN = 0;  // up from black
inline constexpr int FADE_OUT = 1; // down to black
// The `allowAnim` of TGameFade::Init: whether the current screen's logic runs on while the fade runs.
inline constexpr int FADE_HOLDS_LOGIC = 0;
inline constexpr int FADE_RUNS_LOGIC = 1;
// The `startCounter` of TGameFade::Init for a fade that starts at its beginning.
inline constexpr int FADE_FROM_START = 0;

// The shared full-screen fade between two screens: the outgoing screen fades to black, the incoming one
// up from black, with the music and speech channels following. A key or a click ends it at once.
class TGameFade {
public:
    TGameFade() = default;
    virtual ~TGameFade() = default;
    TGameFade(const TGameFade&) = delete;
    TGameFade& operator=(const TGameFade&) = delete;

    // Starts a fade of `ms` milliseconds, out (1) or in (0); `channel` follows at the music volume and
    // `gameChannel` at the sound volume. With fades off it ends inside the call. 0 when a fade was already
    // running, which then goes on unchanged; else 1.
    virtual int Init(float ms, int out, std::shared_ptr<platform::Channel> channel, int allowAnim,
                     int startCounter, std::shared_ptr<TGameChannel> gameChannel);
    // Ends the fade where it stands: final ratio and volumes, the black frame after a fade-out, and the
    // current screen's PostFadeOut or PostFadeIn.
    virtual int Finish();
    // One logic tick: 1 when the fade reached its end, -1 when a key or a click ended it, else 0.
    virtual int Manage();
    virtual int CalcRatio();
    virtual int FadeChannels();
    // The black veil over the logical screen while a fade runs.
    virtual int Draw();
    // 1 once after a fade has ended, then 0 until the next end.
    virtual int GetDone();

    int Length = 0;       // logic ticks
    float Counter = 0.0f; // logic ticks elapsed
    int Active = 0;
    int Out = 1;        // 1 to black, 0 from black
    float Ratio = 0.0f; // how much of the screen shows: 1 all, 0 black
    int Done = 0;
    std::shared_ptr<platform::Channel> Channel;
    std::shared_ptr<TGameChannel> Channel2;
    int Channel2IsGameChannelArray = 1; // Channel2 is one of Game->Channels and is stopped through the pool
    int AllowAnim = 0;                  // the current screen's logic runs on during the fade
    int FadeInAborted = 0;
    float FadeCounterBeforeAbort = 0.0f;
    int SetToFullOnAbort = 1;
    int AbortKey = 0; // key that cut the last fade-in short; -1 for a click, 0 for Escape
};
