/*
 * Loads the pictures, sounds, music and text of start-up into the shared resource objects and
 * draws the loading screen meanwhile. LoadData runs PreLoadImages first, which fills the image
 * bank and the two loading pictures, and then enters the load screen through a hook. LoadSounds,
 * LoadImages and LoadMusic move the bar as they go. The image and sound banks are used but not
 * created here, so they have to exist before these loaders run.
 */
#include "resources/startup_loading.hpp"

#include "common/errors.hpp"
#include "common/host_display.hpp"
#include "common/host_folders.hpp"
#include "common/screen_size.hpp"
#include "platform/draw.hpp"
#include "platform/files.hpp"
#include "platform/image.hpp"
#include "platform/stream.hpp"
#include "resources/game_text.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/pak_file_manager.hpp"
#include "resources/resource_opener.hpp"
#include "resources/sound_bank.hpp"

#include <iostream>
#include <stdexcept>

namespace {

// Hands the same hook back so that the caller can invoke it in one expression. The explicit test
// gives an error that names the hook, where calling an empty std::function would throw a bare
// std::bad_function_call.
template <typename Hook> const Hook& Need(const Hook& hook, const char* name) {
    if (!hook) {
        throw std::logic_error(std::string("start-up hook '") + name + "' is not set");
    }
    return hook;
}

void MoveBar() {
    Need(vlStartupHooks().moveBar, "moveBar")();
}

[[noreturn]] void PictureMissing(const std::string& name) {
    ccRunTimeError("Error loading bitmap " + name, 1);
    ccEndProgram();
}

// Bank pictures of the image folder: the file + ".png", filed under its upper-cased name and centred.
void LoadBankPictures(std::initializer_list<const char*> files) {
    for (const char* file : files) {
        images()->Load(file, "", -1, 1);
    }
}

// The backgrounds among them hold only their JPEG bytes until drawn: the title draws one of six, a level
// one more.
std::shared_ptr<platform::Image> PackPicture(const std::string& name) {
    // A missing manager and a missing item both end as null here, and so in the same fatal
    // message.
    std::shared_ptr<platform::Image> image = pakManager() ? pakManager()->GetImage(name, -1) : nullptr;
    if (!image) {
        PictureMissing(name);
    }
    image->ReleasePixels();
    return image;
}

// The path is taken as it stands; the handle follows the drawing layer's automatic mid-handle setting.
std::shared_ptr<platform::Image> LoadLoadingPicture(const std::string& path) {
    // An unreadable file leaves bytes empty and skips the decoding, so it shares the null check
    // below with a picture that could not be created. The bytes are moved, not copied, into the
    // shared buffer.
    std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFileBytes(path);
    std::shared_ptr<platform::Image> image =
        bytes ? platform::Image::CreateFromFile(
                    std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes)), 1, -1)
              : nullptr;
    if (!image) {
        PictureMissing(path);
    }
    return image;
}

std::string WithoutExtension(const std::string& name) {
    // Cuts at the last dot, so "titlescreen.jpg" gives "titlescreen". Without a dot, find_last_of
    // returns npos and substr keeps the whole name.
    return name.substr(0, name.find_last_of('.'));
}

} // namespace

const std::vector<std::string>& vlPackPictureNames() {
    static const std::vector<std::string> names{"gamescreen1.jpg", "gamescreen2.jpg", "gamescreen3.jpg",
                                                "gamescreen4.jpg", "gamescreen5.jpg", "particle1.png",
                                                "particle2.png",   "titlescreen.jpg"};
    return names;
}

const std::vector<std::string>& vlStartupDatabaseImages() {
    // The four levelBallWall names stand here twice. LoadImages passes the repeats on to the
    // database, while vlRequiredDatabaseImages drops them.
    static const std::vector<std::string> names{"levelFree.png",
                                                "levelWall.png",
                                                "levelWallBottom.png",
                                                "levelWallBottomLeft.png",
                                                "levelWallBottomRight.png",
                                                "levelWallTop.png",
                                                "levelWallTopLeft.png",
                                                "levelWallTopRight.png",
                                                "levelWallLeft.png",
                                                "levelWallRight.png",
                                                "levelCannon.png",
                                                "levelCornerTopLeft.png",
                                                "levelCornerTopRight.png",
                                                "levelCornerBottomLeft.png",
                                                "levelCornerBottomRight.png",
                                                "levelBallWallBottom.png",
                                                "levelBallWallTop.png",
                                                "levelBallWallLeft.png",
                                                "levelBallWallRight.png",
                                                "levelBallWallRight.png",
                                                "levelBallWallLeft.png",
                                                "levelBallWallBottom.png",
                                                "levelBallWallTop.png",
                                                "levelCompleteBack.png",
                                                "levelComplete.png",
                                                "trophyGold.png",
                                                "trophySilver.png",
                                                "achievementback.png",
                                                "maskLevelWall.png",
                                                "levelCannonBase.png",
                                                "levelCannonRamp.png",
                                                "levelCannonTopBack.png",
                                                "levelBall1.png",
                                                "levelBall2.png",
                                                "levelBall3.png",
                                                "levelBall4.png",
                                                "levelBall5.png",
                                                "levelBall6.png",
                                                "levelBall7.png",
                                                "levelBall1_2.png",
                                                "levelBall2_2.png",
                                                "levelBall3_2.png",
                                                "levelBall4_2.png",
                                                "levelBall5_2.png",
                                                "levelBall6_2.png",
                                                "ballsmall.png",
                                                "wallsmall.png"};
    return names;
}

int vlUsePakManagerForResources() {
    // The lambda captures nothing and asks pakManager() at each call, so it may be installed
    // before the manager exists and follows a later replacement. TResourceState::Reset empties the
    // opener, after which this has to be called again.
    vlResourceOpener() = [](const std::string& name) -> std::unique_ptr<platform::Stream> {
        return pakManager() ? pakManager()->GetStream(name) : nullptr;
    };
    return 0;
}

int LoadParticleEffects() {
    return 0;
}

int MakeTextClass() {
    // The previous table stays in place until Create has returned; the assignment then destroys
    // it, so no reference into the old table may be kept across this call.
    GameText() = VLGameText::Create("gametext.txt", 0);
    return 0;
}

int LoadData() {
    // Has to come before the hook: the loading screen draws the two pictures that PreLoadImages
    // stores.
    PreLoadImages();
    Need(vlStartupHooks().enterLoadScreen, "enterLoadScreen")();
    return 0;
}

int PreLoadImages() {
    LoadBankPictures({"blackback", "input", "inputlong"});
    HostDisplay()->LoadPointer("pointer");
    LoadBankPictures({"paused"});
    // Needs "paused" to be in the bank already, hence the separate load just before it.
    HostDisplay()->SpritePausedCreate(images()->Find("paused"));
    for (const std::string& name : vlPackPictureNames()) {
        // The key drops the extension, so "gamescreen1.jpg" is asked for as "gamescreen1". The
        // bank is passed as a plain pointer and stays owned by images().
        AddToImageBank(PackPicture(name), WithoutExtension(name), 1, images().get());
    }
    // Relies on the loop above having filed "titlescreen.jpg" in the bank. The result is
    // dereferenced at once, so that name has to stay in vlPackPictureNames.
    loadingIMageBackground() = images()->Find("titlescreen")->image;
    loadingImage() = LoadLoadingPicture(HostFolders()->ImageFolder() + "loading.png");
    return 0;
}

int LoadSounds() {
    // A name without an extension gets the bank's Ext, so "buttonclick" becomes "buttonclick.wav"
    // by default, while "shoot.ogg" keeps its own. The empty name files each sound under the name
    // its record already has.
    const auto load = [](const char* file) { sounds()->Load(file, 1.0f, 1.0f, "", 0); };
    load("buttonclick");
    load("buttonmo");
    // The bar moves 3 times in this function, 2 times in LoadImages and 3 times for each of the 2
    // tracks in LoadMusic: 3 + 2 + 6 = 11. Adding or removing a call changes that total, which the
    // bar's length has to match.
    MoveBar();
    load("bigbreak.ogg");
    load("deadlock.ogg");
    MoveBar();
    load("shoot.ogg");
    load("combo.ogg");
    load("hitball.wav");
    load("bigchain.ogg");
    MoveBar();
    return 0;
}

int LoadImages() {
    MoveBar();
    LoadBankPictures({"blackback", "helpimage", "levelhighlight", "levelback", "highscoresheader"});
    // The new database replaces the one held before, and Init has to fill it before the loop can
    // ask for entries. The loop requests each picture with the default flags (-1) and a centred
    // handle (1).
    imdb() = std::make_unique<VLIMDB>();
    imdb()->Init("imdb.ini", "");
    for (const std::string& name : vlStartupDatabaseImages()) {
        imdb()->GetAndLoadImage(name, -1, 1);
    }
    MoveBar();
    // Looked at only after all requests; a failure is printed and start-up goes on. The fatal test
    // of the same file is vlCheckImageDatabase.
    if (imdb()->HasFailed() != 0) {
        std::cout << "IMDB read error: " << imdb()->GetErrorMessage() << std::endl;
    }
    return 0;
}

int LoadMusic() {
    const auto loadTrack = [](const char* file) {
        music()->Load(file, 0.0f, 1.0f, "", 0);
        // A track is loaded in a single call during which the bar stands still, so its three steps
        // follow together afterwards.
        for (int step = 0; step < 3; ++step) {
            MoveBar();
        }
    };
    loadTrack("music1.ogg");
    loadTrack("music2.ogg");
    return 0;
}

int LoadingScreenDraw() {
    // The order matters: the background is drawn first and the "loading" picture over it. A
    // picture that is not set yet is skipped, so the screen can be drawn before PreLoadImages has
    // stored them.
    for (const std::shared_ptr<platform::Image>& picture : {loadingIMageBackground(), loadingImage()}) {
        if (picture) {
            platform::DrawImage(*picture, float(ScreenWidth2), float(ScreenHeight2), 0);
        }
    }
    // Drawn last so that the bar lies on top. Unlike a missing picture, an empty hook throws.
    Need(vlStartupHooks().drawLoadingBar, "drawLoadingBar")();
    return 0;
}
