/*
 * Plays the splash pictures shown ahead of the game. Each function sets up a TSplashScreen of its
 * own for one call, with Init giving picture and sound and InitTimes the timing, then runs it with
 * DoSplash. The first two build their paths from Game->Folders, so the game object has to exist by
 * then; ShowSplash uses the paths it is handed.
 */
#include "screens/splashes.hpp"

#include "common/file_helpers.hpp"
#include "common/images.hpp"
#include "screens/splash_screen.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"

namespace {

// The drawing layer's own flags: filtered, with the mask colour transparent.
constexpr int kDefaultImageFlags = -1;

// A missing picture gives null before the loader is reached, and the splash then simply has no
// background.
std::shared_ptr<platform::Image> SplashBackground(const std::string& path) {
    if (ccFileExists(path) == 0) {
        return nullptr;
    }
    std::shared_ptr<platform::Image> picture = ccLoadBitmap(path, kDefaultImageFlags);
    ccCreateFrames(picture.get());
    return picture;
}

// Number 3 gives "portallogo3.png" if that file exists, else "portallogo3.jpg".
std::string PortalLogo(const int number) {
    const std::string stem =
        Game->Folders.DataPrefix + "data/portallogo" + (number != 0 ? std::to_string(number) : "");
    return ccFileExists(stem + ".png") != 0 ? stem + ".png" : stem + ".jpg";
}

} // namespace

int VantorelSplash(const int soundOn, const int background) {
    TSplashScreen splash;
    splash.Init(Game->Folders.DataPrefix + "data/graphics/vantorellogo.png",
                Game->Folders.DataPrefix + "data/sound/splash.wav", soundOn, 1);
    if (background != 0) {
        splash.background = SplashBackground(Game->Folders.DataPrefix + "data/graphics/splashbg.jpg");
    }
    splash.BackgroundXSpeed = 20.0f;
    splash.BackgroundYSpeed = 10.0f;
    splash.BackgroundZoomSpeed = 0.02f;
    splash.BackgroundFadeTime = 250.0f;
    splash.SampleRate = 0.9f;
    // The three times add up to 4000 ms.
    splash.InitTimes(1250, 1500, 1250);
    splash.DoSplash();
    return 0;
}

int PortalSplash(const int in, const int full, const int out, const int number) {
    TSplashScreen splash;
    // The fresh splash already holds its usual times, so (0, 2000, 0) replaces only the middle
    // one.
    splash.InitTimes(in != 0 ? in : int(splash.TimeIn), full != 0 ? full : int(splash.TimeFull),
                     out != 0 ? out : int(splash.TimeOut));
    splash.Init(PortalLogo(number), "", 1, 0);
    splash.DoSplash();
    return 0;
}

int ShowSplash(const std::string& picturePath, const std::string& soundPath, const int soundOn,
               const int fadeSound) {
    TSplashScreen splash;
    splash.Init(picturePath, soundPath, soundOn, fadeSound);
    splash.DoSplash();
    return 0;
}
