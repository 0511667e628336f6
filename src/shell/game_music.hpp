#pragma once

#include <memory>
#include <string>

class TGame;

namespace platform {
class Channel;
class Sound;
} // namespace platform

// The music: its switch and volume, the track with its channel, its fades and the fade of a pause.
class TGameMusic {
public:
    // The game is asked for every step its subclasses may replace, the settings file among them.
    explicit TGameMusic(TGame& game);
    TGameMusic(const TGameMusic&) = delete;
    TGameMusic& operator=(const TGameMusic&) = delete;

    // With music on, loads MusicPath + fileName (fatal when missing); always makes it the track to start.
    int MusicLoad(const std::string& fileName, int looped);
    int MusicSet(const std::shared_ptr<platform::Sound>& sample, const std::string& fileName, int looped);
    int MusicStop();
    // Starts MusicSample on the music channel while music is on; silent starts it at volume 0.
    int MusicPlay(int fadeIn, int customVolume, int silent);
    int MusicNone();
    // MusicVolume scaled by the track's own percentage, 0..100.
    int GetMusicVolume() const;
    float MusicFadeInCalc() const;
    float MusicFadeOutCalc() const;
    int MusicFadeInApply();
    int MusicFadeOutApply();
    int MusicFadeInManage();
    int MusicFadeOutManage();
    // Fades the music out to silence over ms milliseconds.
    int MusicFadeOutSet(int ms);
    // Clamps to 0..100 and applies at once; save 1 writes the settings and the changed marker.
    int MusicSetVolume(int volume, int save);
    int MusicChangeVolume(int delta);
    int ToggleMusic();
    // Music off and its channel paused: 1. Always leaves Music at 0.
    int MusicOff();
    // 0 when music was on already; else 1, the track resumed or started anew.
    int MusicOn();
    float PauseFadeCalc() const;
    int PauseFadeApply();
    int PauseFadeManage();

    int Music = 1;
    int MusicVolume = 100;
    int CustomMusicVolume = 0; // the current track's volume in percent of MusicVolume; 0 means none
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

private:
    TGame& game_;
};
