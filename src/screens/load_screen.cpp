#include "screens/load_screen.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "platform/draw_state.hpp"
#include "resources/startup_loading.hpp"
#include "screens/screens.hpp"
#include "screens/vl_loading_screen.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_screens.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/loading_bar.hpp"

#include <stdexcept>

namespace {

constexpr int kBarSteps = 15;
constexpr int kBarTopBelowCentre = 200;

void SetUpLoadingScreen(VLLoadingScreen& loading) {
    loading.SpecialLoad("", "loadingbar.png", "loading.png");
    loading.LoadingBar->Centre(ScreenHeight2 + kBarTopBelowCentre);
    // The empty bar shows under the part the steps have filled.
    loading.LoadingBar->Mode = 1;
    loading.SetSteps(kBarSteps);
    loading.CustomDrawFunction = LoadingScreenDraw;
}

} // namespace

int TLoadScreen::Load() {
    return 0;
}

int TLoadScreen::Start() {
    return 0;
}

int TLoadScreen::Logic() {
    return 0;
}

int TLoadScreen::Draw() {
    if (!screenSet.LoadingScreen || !Destination) {
        throw std::logic_error(
            "The load screen needs the loading screen and the title screen to hand over to");
    }
    const std::shared_ptr<TScreen> title = Destination;
    ccClsVSync(0, 0, 0);
    SetUpLoadingScreen(*screenSet.LoadingScreen);
    // Everything loaded from here on is drawn by its centre.
    platform::SetAutoMidHandle(true);
    screenSet.LoadingScreen->Draw();
    screenSet.LoadingScreen->MoveBar();
    LoadSounds();
    LoadImages();
    LoadMusic();
    screenSet.LoadingScreen->MoveBar();
    title->Load();
    title->Start();
    Game->Screens.CurrentTScreen = title;
    screenSet.LoadingScreen->MoveBar();
    screenSet.LoadingScreen->MoveBar();
    // The title screen shows at full brightness from the next frame on, without the fade its Start began. A
    // quit taken up before the loading has its fade-out running instead: that fade goes on to the exit.
    if (Game->Screens.GameFade->Out == 0) {
        Game->Screens.GameFade->Active = 0;
        Game->Screens.GameFade->Counter = 0.0f;
    }
    return 0;
}
