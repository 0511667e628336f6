/*
 * Plays a picture through fade-in, hold and fade-out in one blocking call. Init comes first, as it
 * loads the files and switches input to polling; times and background have to be set before
 * DoSplash. Whether the run finishes or is cut short, DoSplash passes through CleanUp, which
 * undoes the switch.
 */
#include "screens/splash_screen.hpp"

#include "common/drawing.hpp"
#include "common/images.hpp"
#include "common/input.hpp"
#include "common/sound.hpp"
#include "gfx/fade.hpp"
#include "platform/audio.hpp"
#include "platform/audio_channel.hpp"
#include "platform/audio_sound.hpp"
#include "platform/image.hpp"

namespace {

constexpr int kPlainImageFlags = 0;
constexpr int kLooped = 1;

} // namespace

TSplashScreen::TSplashScreen() : fade(std::make_unique<TFade>()) {}

TSplashScreen::~TSplashScreen() = default;

int TSplashScreen::Init(const std::string& picturePath, const std::string& soundPath, const int soundOn,
                        const int fadeSound) {
    Image = ccLoadBitmap(picturePath, kPlainImageFlags);
    ccCreateFrames(Image.get());
    if (!soundPath.empty()) {
        Sample = ccLoadSample(soundPath, fadeSound == 1 ? kLooped : 0);
    }
    Sound = soundOn;
    FadeSound = fadeSound;
    ccFlushAll();
    // The main loop's event pump does not run during the splash.
    OriginalPolledInputState = inputState().ccPolledInputState;
    // Must follow the saving of the old state, or CleanUp would find polling marked as on and
    // leave it on.
    ccEnablePolledInput();
    return 0;
}

int TSplashScreen::InitTimes(const int in, const int full, const int out) {
    TimeIn = float(in);
    TimeFull = float(full);
    TimeOut = float(out);
    return 0;
}

int TSplashScreen::DoSplash() {
    ccClsVSync(0, 0, 0);
    StartSound();
    if (background) {
        fade->Background = background;
        fade->BackgroundXSpeed = BackgroundXSpeed;
        fade->BackgroundYSpeed = BackgroundYSpeed;
        fade->BackgroundZoomSpeed = BackgroundZoomSpeed;
        fade->BackgroundFadeTime = BackgroundFadeTime;
    }
    // StartSound has to run earlier because it creates the Channel. The fade gets it only with
    // FadeSound 1; otherwise the sound keeps its own volume.
    fade->Init(TimeIn, Image, FadeSound == 1 ? Channel : nullptr);
    fade->CentreImage();
    // A cut-short splash leaves its last frame on the display until the next drawing.
    if (RunPhases() == -1) {
        CleanUp();
        return -1;
    }
    fade->Zero();
    ccRestoreSolidMode();
    CleanUp();
    return 0;
}

int TSplashScreen::CleanUp() {
    if (Sound == 1 && Channel) {
        ccStopChannel(Channel);
    }
    ccRestoreSolidMode();
    ccFlushAll();
    if (OriginalPolledInputState == 0) {
        ccDisablePolledInput();
    }
    ccFlushAll();
    return 0;
}

int TSplashScreen::StartSound() {
    if (Sound != 1 || !Sample) {
        return 0;
    }
    // The sound is cued first and resumed last, so rate and zero volume are set before anything is
    // heard.
    Channel = platform::CueSound(*Sample);
    if (FadeSound == 1) {
        Channel->SetRate(SampleRate);
        Channel->SetVolume(0.0f);
    }
    Channel->Resume();
    return 0;
}

int TSplashScreen::RunPhases() {
    // A cut during the fade-in skips the hold as well. With the default times a full run takes
    // 2000 + 1000 + 2000 = 5000 ms.
    if (fade->FadeDo(0) == -1 || fade->WaitForTime(TimeFull) == -1) {
        return -1;
    }
    fade->Reset();
    fade->Length = TimeOut;
    return fade->FadeDo(1) == -1 ? -1 : 0;
}
