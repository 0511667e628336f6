#pragma once

#include <memory>
#include <string>

namespace platform {
class Channel;
class Sound;
} // namespace platform

// The music track with its channel, its fades and the fade of a pause.
struct TGameMusic {
    std::shared_ptr<platform::Sound> MusicSample; // the loaded track
    std::shared_ptr<platform::Channel> MusicChannel;
    std::string MusicFileName = "none"; // the loaded track
    std::string MusicName = "none";     // the track last started
    int MusicLooped = 1;
    int MusicRestart = 1; // the track starts anew when the music is switched on
    int MusicStopped = 0;
    float MusicFadeIn = 50.0f; // milliseconds
    float MusicFadeInCounter = 0.0f;
    float MusicFadeInDelay = 0.0f;
    float MusicFadeOut = 1000.0f; // milliseconds
    float MusicFadeOutCounter = 0.0f;
    float PauseFadeLength = 100.0f; // milliseconds
    float PauseFadeCounter = 0.0f;
    int PauseFadeDirection = 0;
    std::shared_ptr<platform::Channel> SpecialChannel; // paused and resumed with the music
    int FadeMusic = 1;                                 // the fade-out started by Escape fades the music too
};
