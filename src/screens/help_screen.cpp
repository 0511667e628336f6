/*
 * Shows a still help page until the player leaves it. Load fetches the background and builds the
 * heading and both menus, which Logic and Draw then use, so it has to run first. The OK button and
 * Escape meet in GoBack, which hands ReturnType to the fade.
 */
#include "screens/help_screen.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "common/text_drawing.hpp"
#include "gfx/pointer_particles.hpp"
#include "gfx/sprite.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"
#include "resources/game_text.hpp"
#include "resources/image_bank.hpp"
#include "screens/screens.hpp"
#include "screens/side_screen.hpp"
#include "screens/title_screen.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/mouse_pointer.hpp"
#include "ui/button.hpp"
#include "ui/image_fonts.hpp"
#include "ui/menu.hpp"

namespace {

// Shared by the dark panel and the help picture so that they stay level with each other, 16 above
// the middle of the screen.
constexpr float kPanelY = float(ScreenHeight) / 2.0f - 16.0f;
constexpr float kPictureX = 236.0f;

} // namespace

THelpScreen::THelpScreen() = default;

THelpScreen::~THelpScreen() = default;

int THelpScreen::Load() {
    Image = images()->Find("titlescreen")->image;
    // Draw places the background by the screen's centre, which needs the handle in the middle of
    // the picture.
    Image->MidHandle(true);
    HeaderLoad("helpheader", float(ScreenWidth) / 2.0f, 50.0f, 1);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 10);
    GameMenu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 10);
    GameMenu->MakeRow(15);
    GameMenu->SetY(130.0f);

    TButton& ok = *Menu->AddNew("oksmall", "oksmallMO", "ok", 0, 0, 1);
    ok.OKButton = 1;
    ok.ScaleOnMOMax = 1.15f;
    Menu->Centre();
    // Counts from the y the menu has after Centre, so it has to follow that call.
    Menu->SetY(Menu->y + 260.0f);

    vlSideScreenLoaded(*Header);
    return 0;
}

int THelpScreen::Start() {
    TScreen::Start();
    vlSideScreenStarted();
    return 0;
}

int THelpScreen::Logic() {
    TScreen::Logic();
    Header->ManageGlow();
    GameMenu->Manage(0.0f, 0.0f);
    if (Menu->Clicked("ok") != 0) {
        GoBack();
    }
    return 0;
}

int THelpScreen::Draw() {
    // The background is drawn without blending; Alpha has to be set again before the panel, the
    // picture and the text go over it.
    platform::SetBlend(platform::BlendMode::Solid);
    platform::DrawImage(*Image, float(ScreenWidth2) + x, float(ScreenHeight2) + y, 0);
    platform::SetBlend(platform::BlendMode::Alpha);
    ccDrawImage(*images()->Find("blackback")->image, float(ScreenWidth2), kPanelY);
    ccDrawImage(*images()->Find("helpimage")->image, kPictureX, kPanelY);
    vlDrawMultiLineText(GameText()->FindString("Help Message"), TextLeft, TextTop, FontCalibri20, 1, 0, 1, 0);
    Header->Draw();
    Menu->Draw(0.0f, 0.0f);
    GameMenu->Draw(0.0f, 0.0f);
    return 0;
}

int THelpScreen::SetEscDestination() {
    return GoBack();
}

int THelpScreen::GoBack() {
    vlFadeBack(ReturnType);
    return 0;
}
