#pragma once

#include <memory>
#include <string>

class TFade;

namespace platform {
class Channel;
class Image;
class Sound;
} // namespace platform

// One full-screen splash picture played in a blocking run of its own before the game proper: it fades in
// from black, stands and fades out, with an optional sound following it; any key or mouse button ends it,
// and so does a quit request, which it leaves waiting for the game.
// The run reads input by polling and times itself with the millisecond clock, as no main loop runs.
class TSplashScreen {
public:
    TSplashScreen();
    virtual ~TSplashScreen();
    TSplashScreen(const TSplashScreen&) = delete;
    TSplashScreen& operator=(const TSplashScreen&) = delete;

    // Loads the picture (neither filtered nor masked) and, when a sound path is given, the sound (looped
    // with fadeSound 1); switches input to polling with nothing left over. Either file missing is fatal.
    virtual int Init(const std::string& picturePath, const std::string& soundPath, int soundOn,
                     int fadeSound);
    // The lengths of the fade-in, the hold and the fade-out in ms.
    virtual int InitTimes(int in, int full, int out);
    // Plays the splash: 0 when it ran to its end, -1 when a key or mouse button or a quit request ended it.
    virtual int DoSplash();
    // The sound stopped, the plain drawing state, no input left over and polling back as Init found it.
    virtual int CleanUp();

    std::shared_ptr<platform::Image> Image;
    std::shared_ptr<platform::Sound> Sample;
    int Sound = 1;
    float SampleRate = 1.0f; // only for a sound that follows the fade
    int FadeSound = 0;       // 1: looped, silent at first and following the picture's fade
    std::shared_ptr<platform::Channel> Channel;
    std::unique_ptr<TFade> fade;
    float TimeIn = 2000.0f;
    float TimeFull = 1000.0f;
    float TimeOut = 2000.0f;
    int OriginalPolledInputState = 0;
    std::shared_ptr<platform::Image> background;
    float BackgroundXSpeed = 0.0f; // px/s
    float BackgroundYSpeed = 0.0f;
    float BackgroundZoomSpeed = 0.0f; // per s
    float BackgroundFadeTime = 0.0f;  // ms

private:
    int StartSound();
    // The three phases on the fade; -1 as soon as one of them is cut short.
    int RunPhases();
};
