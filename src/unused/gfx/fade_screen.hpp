#pragma once

#include <memory>

namespace platform {
class Channel;
}

// Fades what the back buffer shows now in (out 0) or out (out 1) over `length` ms with a blocking TFade,
// the channel's volume following; the screen is left showing the end state and the solid drawing state is
// restored. A press cuts it short. Returns 0.
int ccFadeScreen(int length, int out, std::shared_ptr<platform::Channel> channel);
