/*
 * Shows how far the start-up has come and then leads on to Destination. SpecialLoad reads the
 * pictures and resets the state, and SetSteps passes the number of steps to the bar. The loaders
 * then call MoveBar between their blocking steps, which advances the bar and presents a frame
 * itself. Progress copies the bar's Finished flag to the screen, where Draw uses it to change from
 * the bar to the click-here button, if one was set; Logic waits for that button and starts the
 * fade.
 */
#include "screens/vl_loading_screen.hpp"

#include "common/drawing.hpp"
#include "common/file_helpers.hpp"
#include "common/images.hpp"
#include "common/screen_size.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/button.hpp"
#include "ui/loading_bar.hpp"

namespace {

// The optional picture beside the bar, named stem + part + "." + extension; null when there is none.
std::shared_ptr<platform::Image> OptionalBarPicture(const std::string& bar, const std::string& part) {
    // "bar.png" with the part "empty" becomes "barempty.png". Without a dot the position is npos,
    // so substr takes the whole name as the stem, the extension stays empty and the path ends in a
    // dot.
    const size_t dot = bar.find_last_of('.');
    const std::string stem = bar.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : bar.substr(dot + 1);
    const std::string path = Game->Folders.ImagePath + stem + part + "." + ext;
    return ccFileExists(path) != 0 ? ccLoadBitmap(path, -1) : nullptr;
}

} // namespace

VLLoadingScreen::VLLoadingScreen() : LoadingBar(std::make_unique<TLoadingBar>()) {}

VLLoadingScreen::~VLLoadingScreen() = default;

int VLLoadingScreen::Kill() {
    TScreen::Kill();
    // Draw, Progress and SetSteps use the bar without a test, so none of them may be called after
    // this.
    LoadingBar = nullptr;
    LoadingTextImage2 = nullptr;
    if (ClickHereButton) {
        ClickHereButton->Kill();
        ClickHereButton = nullptr;
    }
    if (CustomKillFunction) {
        CustomKillFunction();
    }
    return 0;
}

int VLLoadingScreen::Logic() {
    if (ClickHereButton) {
        const int pressed = Game->Screens.Mouse->GetMh(0);
        ClickHereButton->Manage();
        if (ClickHereButton->Clicked == 0 && pressed == 0) {
            return 0;
        }
        // A mouse press beside the button also goes on. The button has not reacted in that case,
        // so its click sound is played here and both ways sound alike.
        if (ClickHereButton->Clicked == 0) {
            ClickHereButton->PlayClick();
        }
    }
    return GoToDestination(nullptr, FADE_RUNS_LOGIC);
}

int VLLoadingScreen::Draw() {
    TScreen::Draw();
    // With a button waiting, the bar stays only if it has a final picture. Without one the bar is
    // still drawn after the last step, but the loading picture disappears.
    if (Finished == 1 && ClickHereButton) {
        if (LoadingBar->FinalImage) {
            LoadingBar->Draw();
        }
        ClickHereButton->Draw();
    } else {
        LoadingBar->Draw();
        platform::SetBlend(platform::BlendMode::Alpha);
        if (Finished == 0) {
            DrawLoading(0);
        }
    }
    if (CustomDrawFunction) {
        CustomDrawFunction();
    }
    return 0;
}

int VLLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar,
                                 const std::string& loadingText) {
    name = "loading";
    if (!background.empty()) {
        ImageLoad(background, 0, 1);
    }
    if (!bar.empty()) {
        LoadBar(bar);
    }
    if (!loadingText.empty()) {
        LoadingTextImage = LoadCentredPicture(loadingText);
    }
    return CentreAndSilence();
}

int VLLoadingScreen::SetSteps(const int steps) {
    return LoadingBar->SetSteps(steps);
}

int VLLoadingScreen::SetClickHereButton(const std::string& image, const std::string& mouseOverImage,
                                        const std::string& mouseOverSound, const std::string& clickSound,
                                        const int y) {
    ClickHereButton = std::make_unique<TButton>();
    ClickHereButton->Load(image, mouseOverImage, mouseOverSound, clickSound, 0, 0, 1);
    ClickHereButton->CentreX(y);
    ClickHereButton->OKButton = 1;
    return 0;
}

int VLLoadingScreen::DrawLoading(const int flip) {
    if (flip != 0) {
        platform::Cls();
    }
    const std::shared_ptr<platform::Image> picture = ShownLoadingPicture();
    // Within Draw's frame the picture always appears if there is one. A frame of its own shows it
    // only while Music is 1; otherwise that frame is blank apart from the pointer, which FadeMouse
    // at 1 hides as well.
    if (picture && (flip == 0 || Game->MusicPart.Music == 1)) {
        platform::DrawImage(*picture, float(LoadingX), float(LoadingY), 0);
    }
    if (flip != 0) {
        if (Game->Screens.FadeMouse != 1) {
            Game->Screens.Mouse->Draw();
        }
        platform::Flip(platform::FlipSync::VerticalBlank);
    }
    return 0;
}

int VLLoadingScreen::Progress() {
    LoadingBar->Progress();
    Finished = LoadingBar->Finished;
    if (Finished == 1) {
        // Keys and clicks made while a loader was blocking would otherwise still be waiting, and
        // an old click could pass the click-here button unseen. The pointer may have moved in that
        // time too.
        ccFlushAll();
        Game->Screens.Mouse->UpdateCoords();
    }
    return 0;
}

int VLLoadingScreen::MoveBar() {
    Progress();
    Draw();
    return ccFlip();
}

std::shared_ptr<platform::Image> VLLoadingScreen::LoadCentredPicture(const std::string& name) {
    std::shared_ptr<platform::Image> picture = ccLoadBitmap(Game->Folders.ImagePath + name, -1);
    ccMidhandle(picture.get(), 1);
    return picture;
}

int VLLoadingScreen::LoadBar(const std::string& bar) {
    const std::shared_ptr<platform::Image> empty = OptionalBarPicture(bar, "empty");
    const std::shared_ptr<platform::Image> finalPicture = OptionalBarPicture(bar, "final");
    return LoadingBar->Init(ccLoadBitmap(Game->Folders.ImagePath + bar, -1), empty, finalPicture);
}

int VLLoadingScreen::CentreAndSilence() {
    // An 800 by 600 screen gives (400, 300). The pictures from LoadCentredPicture have their
    // handle in the middle, so this point needs no correction for their size.
    LoadingX = ScreenWidth / 2;
    LoadingY = ScreenHeight / 2;
    Finished = 0;
    return Game->MusicPart.MusicNone();
}

std::shared_ptr<platform::Image> VLLoadingScreen::ShownLoadingPicture() const {
    // Choosing the second picture without having one falls back to the first. That is null as well
    // when SpecialLoad got no name for it, so the caller has to test the result.
    return DrawLoadingTextImage2 == 1 && LoadingTextImage2 ? LoadingTextImage2 : LoadingTextImage;
}

int VLLoadingScreen::GoToDestination(const std::shared_ptr<platform::Channel>& channel, const int allowAnim) {
    Game->Screens.GameFade->Init(float(FADE_SPEED), FADE_OUT, channel, allowAnim, FADE_FROM_START, nullptr);
    // Destination is read only now, so it can be set at any time before the fade begins.
    Game->Screens.DestinationTScreen = Destination;
    return 0;
}
