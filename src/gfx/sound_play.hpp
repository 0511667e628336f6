#pragma once

#include <functional>
#include <memory>

class TGameSound;

namespace platform {
class Channel;
} // namespace platform

// The one road by which every named sound reaches a channel, under the game's sound switch, its
// sound-effects volume and the screen fade.

// Answers the share of a sound's volume that the screen fade leaves: the fade's ratio while a screen fade
// runs, else 1.0. The shell installs it with its screen fade; empty means no fade is running.
extern std::function<float()> ScreenFadeVolumeHook;

// The screen fade's factor on a sound started now: ScreenFadeVolumeHook's answer, 1.0 without a hook.
float ScreenFadeVolumeRatio();

// Does nothing while sound effects are off or without a channel (the channel is never replaced).
// Otherwise a channel still playing is first turned down to 0.1, then the sound is cued on it and
// resumed at SoundVolume / 100 x the sound's volume x the screen fade's factor, with the pan and the
// sound's pitch as rate. Returns 0.
int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound, float pan);
