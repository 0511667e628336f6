#include "shell/program.hpp"
#include "shell/shell_state.hpp"

#include "common/error_report.hpp"
#include "common/errors.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/vl_mouse.hpp"
#include "common/web_links.hpp"
#include "common/window.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/key_table.hpp"
#include "platform/quit_signals.hpp"
#include "platform/random.hpp"
#include "platform/x_handlers.hpp"
#include "resources/game_image.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/sound_bank.hpp"
#include "resources/startup_loading.hpp"
#include "shell/config_file.hpp"
#include "shell/display_device.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_end.hpp"
#include "shell/game_inits.hpp"
#include "shell/game_instance.hpp"
#include "shell/ini_file.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/music_rotation.hpp"
#include "shell/option_values.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/error_box.hpp"

#include <cstdint>
#include <string_view>

namespace {

constexpr const char* kApplicationTitle = "Glassfall";
constexpr int kUntimedTicks = 3; // per pass, in the untimed debug mode

void MakeSingleInstances() {
    shellState.ConfigIni.Clear();
    shellState.ConfigIni.FileName.clear();
    vmouse() = VLMouse();
    globals() = std::make_unique<VLGlobals>();
    images() = std::make_unique<TImageBank>();
    sounds() = std::make_unique<TSoundBank>();
    music() = std::make_unique<TSoundBank>();
    if (shellState.StartupParts.MakeScreens) {
        shellState.StartupParts.MakeScreens();
    }
    shellState.OptionValues = TOptionValues();
}

// The steps of the other parts that belong to the shell: a display behind the mode questions (the
// platform's unless one is in place already), leaving full screen, the orderly end after the browser has
// taken over full screen, and the game's own error box for the errors of the first start-up steps.
void WireShellLinks() {
    GameDisplay();
    vlUseDialogOKForErrors();
    webLinkHooks().ccShutdownHook = [](const int flag) { Shutdown(flag); };
    webLinkHooks().ccCloseDisplayHook = [] { GameDisplay().CloseDisplay(); };
}

// Reporting the error, or the end after it, can fail in turn (a config file that still cannot be
// written); nothing can end in order any more, but the player still learns why, once: the same failure
// met again (a full disk) is not shown a second time.
[[noreturn]] void EndAfterError(const std::exception& error) {
    try {
        HandleGeneralError(error);
        Shutdown(0);
    } catch (const std::exception& later) {
        if (std::string_view(later.what()) != error.what()) {
            ccShowAlert(later.what());
            ccReportError(later.what());
        }
    }
    ccEndProgram(1);
}

} // namespace

int StaticSetUp() {
    WireGameClock([] { return static_cast<std::uint32_t>(platform::Millisecs()); });
    FlushKeys();
    shellState.FRAMEWORK_PAUSE_KEY = platform::key::P;
    MakeSingleInstances();
    WireShellLinks();
    ccCreateMutex(kApplicationTitle);
    platform::GameRandom().Seed(static_cast<std::int32_t>(GameMillisecs()));
    return 0;
}

void RunProtected(const std::function<int()>& startUp) {
    try {
        startUp();
        // A still screen costs the loop a pass of logic and a look at its drawing calls, not a frame.
        platform::RestRepeatedFrames(true);
        Game->Screens.FixedRateLogic->Init();
        Game->NoTimingTicks = kUntimedTicks;
        for (;;) {
            OuterLoopPass();
        }
    } catch (const std::exception& error) {
        EndAfterError(error);
    }
}

int OuterLoopPass() {
    DebugStuff();
    if (Game->MainLogicLoop() == -1) {
        Shutdown(1);
    }
    Game->ScreenDraw();
    CheckPlayNextSong(0);
    return 0;
}

int DebugStuff() {
    if (KeyDown(platform::key::F5) != 1) {
        return 0;
    }
    globals()->Load("");
    // The database is made by the load screen's first frame; before it there is nothing to reload.
    if (imdb()) {
        imdb()->Reload(1, 1);
    }
    MakeTextClass();
    return 0;
}

void RunGame() {
    // From the first moment on, a logout or a closed terminal ends the game in order instead of killing it.
    platform::CatchQuitSignals();
    // A logout often takes the X server away before it asks the game to end.
    platform::SetXConnectionLostHook([] { ShutdownWithoutDisplay(); });
    StaticSetUp();
    RunProtected(GameInits);
}
