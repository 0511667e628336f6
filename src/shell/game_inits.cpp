#include "shell/game_inits.hpp"
#include "shell/shell_state.hpp"

#include "common/drawing.hpp"
#include "common/error_report.hpp"
#include "common/errors.hpp"
#include "common/game_values.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/resources_path.hpp"
#include "common/text_drawing.hpp"
#include "gfx/channel_array.hpp"
#include "platform/draw_state.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/renderer_choice.hpp"
#include "platform/system.hpp"
#include "play/level_count.hpp"
#include "resources/game_text.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/pak_file_manager.hpp"
#include "resources/sound_bank.hpp"
#include "resources/startup_checks.hpp"
#include "resources/startup_loading.hpp"
#include "shell/config_file.hpp"
#include "shell/display_device.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_end.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_loop.hpp"
#include "shell/run_lock.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/image_fonts.hpp"

#include <stdexcept>
#include <string>

namespace {

constexpr const char* kWritableSubPath = "Vantorel Games/Glassfall";
constexpr const char* kResourceFolder = "data/resources/";
constexpr const char* kResourcePack = "data.pak";
constexpr const char* kFontItem = "calibri.ttf";
constexpr int kSmoothFont = 4;
constexpr int kEffectChannels = 16;

// A part of the screens that start-up cannot go on without; the program puts them all in before it runs.
template <typename Part> const Part& Need(const Part& part, const std::string& step) {
    if (!part) {
        throw std::logic_error("Start-up needs " + step + ", which the screens put in before the game runs.");
    }
    return part;
}

std::shared_ptr<TVantorelGame> NewGame() {
    return shellState.MakeGameObject ? shellState.MakeGameObject() : std::make_shared<TVantorelGame>();
}

void StartUpValues(TVantorelGame& game) {
    game.Window.FullScreen = 1;
    // The volumes that stand where the settings file does not give its own.
    game.MusicPart.MusicSetVolume(25, 0);
    game.Audio.SoundSetVolume(60, 0);
    game.Audio.SpeechSetVolume(80, 0);
    game.Keys.TerminatedUserFunction = WindowCloseClicked;
    game.Folders.DataInAppBundle = 1;
}

// Why the game cannot show its window here, for the player; empty when it can.
std::string DisplayRefusal() {
    const std::string problem = GameDisplay().DisplayProblem();
    return problem.empty() ? problem : "The game needs a graphical display: " + problem + ".";
}

// Without a display the game would run on unseen until killed: it ends before it makes or reads a file.
// No alert could show either, so standard error alone has the reason.
void RequireVideo() {
    const std::string refusal = DisplayRefusal();
    if (!refusal.empty() && GameDisplay().GraphicsModes().empty()) {
        ccReportError(refusal);
        ccEndProgram(1);
    }
}

// A display the game cannot draw on (too few colours) is refused once the writable folder is held, so
// that the reason reaches the error log as well as standard error and the alert.
void RequireDrawableDisplay() {
    const std::string refusal = DisplayRefusal();
    if (!refusal.empty()) {
        ccReportError(refusal);
        ccShowAlert(refusal);
        ccEndProgram(1);
    }
}

// A second copy leaves the first one's files alone: it reads and writes nothing, and says why it goes. So
// does a copy that cannot tell whether another one runs.
void EndUnlessSoleCopy(const TVantorelGame& game) {
    std::string message;
    const TRunLock lock = TakeRunLock(game.Folders.SubPath, message);
    if (lock != TRunLock::Taken) {
        platform::PrintError(message);
        ccShowAlert(message);
        ccEndProgram(lock == TRunLock::AlreadyRunning ? 0 : 1);
    }
}

// A save cut short by a kill leaves its temporary file; with the lock held no other copy is saving now.
void RemoveStaleTemporaries(const TVantorelGame& game) {
    platform::RemoveStaleTemporaries(game.Folders.SubPath);
    platform::RemoveStaleTemporaries(game.Folders.ProfilePath);
}

void FoldersAndSettings(TVantorelGame& game) {
    game.SetSubPathWrapper(kWritableSubPath, 0);
    EndUnlessSoleCopy(game);
    RequireDrawableDisplay();
    RemoveStaleTemporaries(game);
    game.Settings.CheckGoodExit();
    game.Init(0, 0);
}

void SoundAndSwitches(TVantorelGame& game) {
    game.Audio.ChannelsCreate(kEffectChannels);
    game.Audio.Channels->MaxVol = float(kEffectChannels);
    game.Audio.SetEscapeSound("buttonclick");
    game.Keys.IgnoreDebugKey = 1;
    game.Keys.IgnoreFrameworkKeys = 1;
    shellState.StartTime = static_cast<int>(GameMillisecs());
    game.Screens.FadeMouse = 1;
    game.Screens.FixedRateLogic->JitterCorrection = 0;
    game.MusicPart.MusicFadeIn = 0.0f;
    game.Keys.PauseOnLossOfFullScreenFocus = 1;
    music()->SetPath(game.Folders.MusicPath);
}

// A folder of that name is no pack either.
void RequireResourcePack() {
    if (platform::GetFileType(ResourcesPath() + kResourcePack) != platform::FileType::File) {
        ccRunTimeError("Error: Did not find 'data/resources/data.pak' file. Please re-install the game.", 0);
    }
}

// What start-up and the load screen take for granted is checked as soon as the name space can be asked,
// so a missing piece is named now rather than crashing the game later.
void CheckResources() {
    vlCheckFontItem();
    vlCheckPackPictures();
    vlCheckImageDatabase();
    vlCheckLoadingPicture();
}

void ImageFonts() {
    FontCalibri16 = pakManager()->GetImageFont(kFontItem, 18, kSmoothFont);
    FontCalibri20 = pakManager()->GetImageFont(kFontItem, 20, kSmoothFont);
    FontCalibri25 = pakManager()->GetImageFont(kFontItem, 25, kSmoothFont);
}

void Resources(TVantorelGame& game) {
    errorState().ccGraphicalErrors = 0;
    ResourcesPath() = game.Folders.DataPrefix + kResourceFolder;
    RequireResourcePack();
    pakManager() = TPakFileManager::Create(ResourcesPath(), ".pak");
    vlUsePakManagerForResources();
    CheckResources();
    LoadParticleEffects();
    MakeTextClass();
    ccShadowTextSet(2.0f, 2.0f, 0.8f);
    ImageFonts();
    MakeBitmapFonts();
    images()->SetPath(game.Folders.ImagePath);
    sounds()->SetPath(game.Folders.SoundPath);
}

void ConfigFile() {
    ConfigIniLoad();
    shellState.ConfigFileRead = 1;
}

// The splash pictures keep their handle at the top-left corner; everything loaded after is centred.
void DisplayAndSplash(TVantorelGame& game) {
    game.Window.GraphicsCreate();
    GameDisplay().HidePointer();
    game.PortalSplash = 0;
    platform::SetAutoMidHandle(false);
    if (game.Fade != 0) {
        Need(shellState.StartupParts.Splash, "the splash (VantorelSplash)")(game.Audio.Sound, 0);
    }
    platform::SetAutoMidHandle(true);
    // The window closed or a logout during the splash: nothing is loaded any more, the game ends in order.
    if (ccQuitRequested() != 0) {
        Shutdown(1);
    }
}

// The title's Play stays greyed without a level; the player learns why, and what to do.
void TellWhenNoLevels(const TVantorelGame& game) {
    if (gameNumLevels() > 0) {
        return;
    }
    const std::string message =
        GameText()->FindString("No levels") + "\n'" + game.Folders.DataPrefix + "levels/'";
    ccReportError(message);
    ccShowAlert(message);
}

void FirstScreenAndData(const TVantorelGame& game) {
    LoadData();
    ccFlushAll();
    Need(shellState.StartupParts.MakeStates, "the in-game flags (TState)")();
    globals()->Load("globals.ini");
    globals()->RequireComplete();
    gameNumLevels() = CountNumberOfLevels();
    TellWhenNoLevels(game);
}

// A request from outside the game that it passes over is said, so whoever made it learns why nothing came
// of it.
void ReportPassedOverRequests() {
    if (const std::string problem = platform::RendererRequestProblem(); !problem.empty()) {
        ccReportError(problem);
    }
}

} // namespace

int GameInits() {
    // Pixels of this colour are transparent in every picture loaded from now on.
    platform::SetMaskColor(250, 95, 225);
    RequireVideo();
    SetGame(NewGame());
    TVantorelGame& game = *Game;
    StartUpValues(game);
    FoldersAndSettings(game);
    ReportPassedOverRequests();
    SoundAndSwitches(game);
    Resources(game);
    ConfigFile();
    DisplayAndSplash(game);
    FirstScreenAndData(game);
    return 0;
}
