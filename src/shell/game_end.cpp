#include "shell/game_end.hpp"
#include "shell/shell_state.hpp"

#include "common/error_report.hpp"
#include "common/errors.hpp"
#include "common/web_links.hpp"
#include "profiles/save_profile.hpp"
#include "shell/config_file.hpp"
#include "shell/display_device.hpp"
#include "shell/game_instance.hpp"

namespace {

// The first run is over once the game has ended after reading its config file: the getting-started page
// opens this once, and the file remembers it.
void EndFirstRun() {
    if (shellState.ConfigFileRead == 0) {
        return;
    }
    vlOpenInstallationUrl(shellState.FirstRun);
    shellState.FirstRun = 0;
    ConfigIniUpdate();
}

} // namespace

void Shutdown(const int flag) {
    // After an error the players' data may be what went wrong, and the save may be what failed.
    if (flag != 0) {
        vlSaveUnsavedPlay();
    }
    GameMakeGoodExit();
    GameKill();
    GameDisplay().ShowPointer();
    EndFirstRun();
    ccEndProgram(flag != 0 ? 0 : 1);
}

void ShutdownWithoutDisplay() {
    vlSaveUnsavedPlay();
    GameMakeGoodExit();
    GameKill();
    ccEndProgram(1);
}

int HandleGeneralError(const std::exception& error) {
    GameDisplay().CloseDisplay();
    GameDisplay().ShowPointer();
    // The progress code is for whoever reads standard error or the log, not for the player.
    ccShowAlert(error.what());
    ccReportError(ccFatalErrorText(error));
    return 0;
}

int WindowCloseClicked() {
    return 0;
}

int DeleteImages(TScreen& /*screen*/) {
    return 0;
}
