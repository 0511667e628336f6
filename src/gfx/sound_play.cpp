#include "gfx/sound_play.hpp"

#include "gfx/game_sound.hpp"
#include "platform/audio_channel.hpp"
#include "shell/globals.hpp"
#include "shell/vantorel_game.hpp"

namespace {

// A channel reused while it still sounds is turned down before the new sound cuts in.
constexpr float kDuckedVolume = 0.1f;

} // namespace

std::function<float()> ScreenFadeVolumeHook;

float ScreenFadeVolumeRatio() {
    return ScreenFadeVolumeHook ? ScreenFadeVolumeHook() : 1.0f;
}

int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                  const float pan) {
    if (Game->Sound == 0 || !channel || !sound.sound) {
        return 0;
    }
    if (channel->Playing()) {
        channel->SetVolume(kDuckedVolume);
    }
    channel->Cue(*sound.sound);
    channel->SetVolume(float(Game->SoundVolume) / 100.0f * sound.volume * ScreenFadeVolumeRatio());
    channel->SetPan(pan);
    channel->SetRate(sound.pitch);
    channel->Resume();
    return 0;
}
