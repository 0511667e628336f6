/*
 * Provides the base fixture for tests that run the program's start, loop and end, which work on
 * many globals. The saved members take the old values, or ownership of the old objects, before the
 * constructor body sets up a fresh state. The destructor first kills the game if one is left, then
 * releases the lock, the audio backend and the clock, and finally puts the old state back. A test
 * that wants its own folders calls RelocateGame before start-up, because start-up makes the game
 * object through the function stored there.
 */
#pragma once

#include "common/error_hooks.hpp"
#include "common/game_values.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/resources_path.hpp"
#include "common/text_drawing.hpp"
#include "common/vl_mouse.hpp"
#include "common/web_links.hpp"
#include "platform/audio.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_text.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/pak_file_manager.hpp"
#include "resources/resource_opener.hpp"
#include "resources/sound_bank.hpp"
#include "resources/startup_loading.hpp"
#include "shell/config_file.hpp"
#include "shell/fake_display.hpp"
#include "shell/game_end.hpp"
#include "shell/game_inits.hpp"
#include "shell/game_loop.hpp"
#include "shell/ini_file.hpp"
#include "shell/kept_game.hpp"
#include "shell/music_rotation.hpp"
#include "shell/option_values.hpp"
#include "shell/run_lock.hpp"
#include "shell/shell_state.hpp"
#include "shell/vantorel_game.hpp"
#include "support/fresh_state.hpp"
#include "support/temp_folder.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/image_fonts.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A game object whose read-only data lie in `dataFolder` and whose writable folder is chosen below
// `userBase` alone, never in the machine's shared folder.
class RelocatedGame : public TVantorelGame {
public:
    RelocatedGame(std::string dataFolder, std::string userBase)
        : dataFolder_(std::move(dataFolder)), userBase_(std::move(userBase)) {}

    int SetDefaultPaths() override { return Folders.SetDefaultPathsFor(dataFolder_); }
    // The sub path and the per-user flag go through unchanged; only the base folder is the test's
    // choice.
    int SetSubPath(const std::string& subPath, const int perUser) override {
        return Folders.SetSubPathIn(subPath, perUser, "", userBase_);
    }

private:
    std::string dataFolder_;
    std::string userBase_;
};

// The program's start and end on a fake display and in a temporary folder: alerts and the exit are
// caught (ErrorHooks), the browser and the current player's save are recorded in `record`, and every global
// that the start, the loop or the end changes is put back afterwards.
class ProgramFixture : public testing::Test {
protected:
    ProgramFixture() {
        // Makes OpenAL Soft use its null output, so that no sound device is needed. The last
        // argument, 0, keeps a driver that the environment already names.
        setenv("ALSOFT_DRIVERS", "null", 0);
        // Pages, pointer moves and saves go into one list, so a test can check their order
        // relative to each other as well.
        webLinkHooks().vlOpenPageHook = [this](const std::string& page) { record.push_back("page " + page); };
        currentProfile = nullptr;
        shellState.MovePointerHook = [this](const int x, const int y) {
            record.push_back("move " + std::to_string(x) + "," + std::to_string(y));
        };
        // The configuration is not saved by this fixture: it is emptied here and again in the
        // destructor, so no test inherits entries or a file name from another.
        shellState.ConfigIni.Clear();
        shellState.ConfigIni.FileName.clear();
        shellState.ConfigFileRead = 0;
        shellState.FirstRun = 1;
        // Needed because savedGlobals_ has moved the old object out and left the pointer null.
        globals() = std::make_unique<VLGlobals>();
        FlushKeys();
    }
    ~ProgramFixture() override {
        // A test need not have made a game, so Game can be null. Killing it comes first, while the
        // resource banks and the fake display it may use are still in place.
        if (Game) {
            Game->Kill();
        }
        ReleaseRunLock();
        platform::RestRepeatedFrames(false);
        platform::SetAudioBackend(nullptr);
        // A clock wired by a test may capture that test's members, so it must not stay wired
        // beyond the test.
        WireGameClock({});
        FlushKeys();
        shellState.ConfigIni.Clear();
        shellState.ConfigIni.FileName.clear();
        shellState.ConfigFileRead = savedConfigRead_;
        shellState.FirstRun = savedFirstRun_;
        shellState.ShowTimer = savedShowTimer_;
        shellState.OptionValues = savedOptions_;
        vmouse() = VLMouse();
        ResourcesPath() = savedResourcesPath_;
        // Moving the saved object back also destroys the one the test put in its place; the same
        // holds for the other owned globals below.
        pakManager() = std::move(savedPak_);
        GameText() = std::move(savedText_);
        imdb() = std::move(savedImdb_);
        images() = std::move(savedImages_);
        sounds() = std::move(savedSounds_);
        music() = std::move(savedMusic_);
        globals() = std::move(savedGlobals_);
        vlResourceOpener() = savedOpener_;
        // The loading pictures are cleared, not restored, so whatever a test loaded is let go
        // here.
        loadingIMageBackground() = nullptr;
        loadingImage() = nullptr;
        gameFonts().Reset();
        shellState.StartupParts = savedParts_;
        vlStartupHooks() = savedStartupHooks_;
        // The stored function would otherwise make later tests' games in a temporary folder that
        // no longer exists.
        shellState.MakeGameObject = nullptr;
        currentProfile = savedProfile_;
        shellState.MovePointerHook = savedMovePointer_;
        webLinkHooks().vlOpenPageHook = savedPageHook_;
        webLinkHooks().ccShutdownHook = savedShutdownHook_;
        webLinkHooks().ccCloseDisplayHook = savedCloseDisplayHook_;
        shellState.GameEventSource = savedEvents_;
        shellState.FRAMEWORK_PAUSE_KEY = savedPauseKey_;
        shellState.StartTime = 0;
        shellState.HasMusicStarted = savedMusicStarted_;
        gameNumLevels() = savedNumLevels_;
        shellState.CurrentMusicSong = savedSong_;
        platform::SetMaskColor(savedMask_.red, savedMask_.green, savedMask_.blue);
        platform::SetAutoMidHandle(savedMidHandle_);
    }

    // The game's data as the data build assembles them; empty when it has not run.
    static std::string BuiltGameFolder() {
        const std::string folder = GLASSFALL_GAME_DIR;
        // The packed data file decides, not the folder, which may exist before any data have been
        // built. Callers use the empty result to skip their test.
        return std::filesystem::exists(folder + "/data/resources/data.pak") ? folder : std::string();
    }

    // Start-up makes this game object: data in `dataFolder`, the writable folder in the test's folder.
    void RelocateGame(const std::string& dataFolder) {
        const std::string userBase = folder.Path("share");
        // Both paths are captured by value, since the function is kept in shellState and runs
        // after this call has returned.
        shellState.MakeGameObject = [dataFolder, userBase] {
            return std::make_shared<RelocatedGame>(dataFolder, userBase);
        };
    }

    // A current player who has started a level since the player's file was written; the save is recorded
    // as "profile".
    void PlayerWithUnsavedPlay() {
        currentProfile = VLProfile::Create("Ann");
        // Replaces the writing of a file by an entry in the record, so a test can tell whether and
        // when the end of the program saved the player.
        currentProfile->SaveFunction = [this] {
            record.push_back("profile");
            return 1;
        };
        currentProfile->savedata->hasUnsavedGameplay = 1;
    }

    // Has to stay below the same "share" folder that RelocateGame hands over as the user base.
    std::string WritableFolder() const { return folder.Path("share/Vantorel Games/Glassfall/"); }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    KeptGame keptGame;
    ErrorHooks hooks;
    TempFolder folder;
    FakeDisplayInUse fake;
    // Refers into fake, so it must be declared after it.
    FakeDisplay& display = *fake.display;
    std::vector<std::string> record;

private:
    // Members are initialised in the order of declaration and before the constructor body, so
    // these hold the values from before that body changes anything. They do come after hooks and
    // fake, and so include whatever those two have already set.
    const int savedConfigRead_ = shellState.ConfigFileRead;
    const int savedFirstRun_ = shellState.FirstRun;
    const int savedShowTimer_ = shellState.ShowTimer;
    const TOptionValues savedOptions_ = shellState.OptionValues;
    const std::string savedResourcesPath_ = ResourcesPath();
    // Moving out of the global leaves it null, so a test starts without this object until start-up
    // or the test itself makes one. The same goes for the other owned globals here, of which the
    // constructor refills only globals().
    std::unique_ptr<TPakFileManager> savedPak_ = std::move(pakManager());
    std::unique_ptr<VLGameText> savedText_ = std::move(GameText());
    std::unique_ptr<VLIMDB> savedImdb_ = std::move(imdb());
    std::unique_ptr<TImageBank> savedImages_ = std::move(images());
    std::unique_ptr<TSoundBank> savedSounds_ = std::move(sounds());
    std::unique_ptr<TSoundBank> savedMusic_ = std::move(music());
    std::unique_ptr<VLGlobals> savedGlobals_ = std::move(globals());
    const TResourceOpener savedOpener_ = vlResourceOpener();
    const TStartupParts savedParts_ = shellState.StartupParts;
    const TStartupHooks savedStartupHooks_ = vlStartupHooks();
    // Shares ownership, so the earlier player stays alive while the tests replace currentProfile.
    const std::shared_ptr<VLProfile> savedProfile_ = currentProfile;
    const std::function<void(int, int)> savedMovePointer_ = shellState.MovePointerHook;
    const std::function<void(const std::string&)> savedPageHook_ = webLinkHooks().vlOpenPageHook;
    const std::function<void(int)> savedShutdownHook_ = webLinkHooks().ccShutdownHook;
    const std::function<void()> savedCloseDisplayHook_ = webLinkHooks().ccCloseDisplayHook;
    const TEventSource savedEvents_ = shellState.GameEventSource;
    const int savedPauseKey_ = shellState.FRAMEWORK_PAUSE_KEY;
    const int savedMusicStarted_ = shellState.HasMusicStarted;
    const int savedNumLevels_ = gameNumLevels();
    const int savedSong_ = shellState.CurrentMusicSong;
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
    const platform::Rgb savedMask_ = platform::GetMaskColor();
    const bool savedMidHandle_ = platform::GetAutoMidHandle();
};
