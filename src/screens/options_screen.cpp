/*
 * Edits the volumes, the window mode and ColorBlind in place. Load copies the current values into
 * sliders and boxes, and Logic writes each change straight back to the shared game and shell
 * state. OK saves the files and then calls GoBack; Escape reaches GoBack through SetEscDestination
 * without saving, and the changes stay in effect. ReturnType has to be set before Load, which uses
 * it to adjust the level's stopwatch, and GoBack later uses it to choose the destination.
 */
#include "screens/options_screen.hpp"
#include "shell/shell_state.hpp"

#include "common/dates.hpp"
#include "common/drawing.hpp"
#include "common/millisecond_clock.hpp"
#include "common/screen_size.hpp"
#include "common/text_drawing.hpp"
#include "gfx/pointer_particles.hpp"
#include "gfx/sprite.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"
#include "resources/game_text.hpp"
#include "resources/image_bank.hpp"
#include "screens/screens.hpp"
#include "screens/side_screen.hpp"
#include "screens/title_screen.hpp"
#include "shell/config_file.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_audio.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_music.hpp"
#include "shell/game_window.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/option_values.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/button.hpp"
#include "ui/button_helpers.hpp"
#include "ui/menu.hpp"
#include "ui/slider.hpp"

namespace {

constexpr int kSliderLeft = 356;
constexpr int kSliderBorder = 22;
constexpr float kLabelLeft = 200.0f;

// The label of each option, left of its slider or check button.
struct OptionLabel {
    // A key into the game text, looked up on each draw, not the words shown.
    const char* key;
    float top;
};
// The rows are 48 pixels apart. Load places the sliders separately, 3 pixels below their labels
// (205 for 202, 253 for 250), so moving a row means changing both places.
constexpr OptionLabel kLabels[] = {{"Options Music Field", 202.0f},
                                   {"Options Sound Field", 250.0f},
                                   {"Options Fullscreen Field", 298.0f},
                                   {"Options Color Field", 346.0f}};

} // namespace

TOptionsScreen::TOptionsScreen() = default;

TOptionsScreen::~TOptionsScreen() = default;

int TOptionsScreen::Load() {
    Image = images()->Find("titlescreen")->image;
    Image->MidHandle(true);
    HeaderLoad("optionsheader", float(ScreenWidth) / 2.0f, 50.0f, 1);

    Menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 30);
    TButton& ok = *Menu->AddNew("oksmall", "oksmallMO", "ok", 0, 0, 1);
    ok.OKButton = 1;
    ok.ScaleOnMOMax = 1.15f;
    // Centring comes first because the shift of 260 is added to the y it sets; the check buttons'
    // x is handled the same way below.
    Menu->Centre();
    Menu->SetY(Menu->y + 260.0f);

    OptionsMenu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 22);
    // The box starts out equal to the real mode, so the comparison in Logic reacts only to later
    // changes.
    ShownFullScreen = Game->Window.FullScreen;
    vlAddCheckButtonV2(*OptionsMenu, ShownFullScreen, "fullscreen");
    vlAddCheckButtonV2(*OptionsMenu, shellState.OptionValues.ColorBlind, "colorblind");
    OptionsMenu->CentreHoriz();
    OptionsMenu->SetX(OptionsMenu->x + 183.0f);
    OptionsMenu->SetY(303.0f);

    MusicSlider =
        TSlider::CreateSpecial("slider", "marker", kSliderLeft, 205, kSliderBorder, "musicslider", 0);
    SoundSlider =
        TSlider::CreateSpecial("slider", "marker", kSliderLeft, 253, kSliderBorder, "soundslider", 0);
    MusicSlider->SetValue(Game->MusicPart.MusicVolume);
    SoundSlider->SetValue(Game->Audio.SoundVolume);

    vlSideScreenLoaded(*Header);
    // Turns TimeClock from a start time into an elapsed time: started at 1000 and now 61000 gives
    // 60000. The unsigned subtraction stays right when the clock wraps: from 4294967000 to 704
    // gives 1000.
    if (ReturnType == RETURN_TO_GAME) {
        // The level's clock keeps its elapsed time while the options are shown.
        stopWatch().TimeClock =
            int(std::uint32_t(platform::Millisecs()) - std::uint32_t(stopWatch().TimeClock));
    }
    return 0;
}

int TOptionsScreen::Start() {
    TScreen::Start();
    vlSideScreenStarted();
    return 0;
}

int TOptionsScreen::Logic() {
    TScreen::Logic();
    Header->ManageGlow();
    OptionsMenu->Manage(0.0f, 0.0f);
    if (Menu->Clicked("ok") != 0) {
        ConfigIniUpdate();
        Game->IniUpdate(1);
        GoBack();
    }
    if (MusicSlider->Manage() != 0) {
        // Only the volume: music switched off stays off.
        Game->MusicPart.MusicSetVolume(MusicSlider->Value, 0);
    }
    if (SoundSlider->Manage() != 0) {
        SoundSliderMoved();
    }
    // The click only asks for the switch. The box is redrawn by the comparison below, so it stays
    // as it is if the mode did not change.
    if (OptionsMenu->Clicked("fullscreen") != 0) {
        Game->Window.ToggleFullScreen();
    }
    // Alt+Return switches the display behind the screen's back, so the box follows the mode, not the clicks.
    if (ShownFullScreen != Game->Window.FullScreen) {
        ShownFullScreen = Game->Window.FullScreen;
        ShowCheckButton("fullscreen", ShownFullScreen);
    }
    if (OptionsMenu->Clicked("colorblind") != 0) {
        // Any value other than 0 counts as on and becomes 0.
        shellState.OptionValues.ColorBlind = shellState.OptionValues.ColorBlind == 0 ? 1 : 0;
        ShowCheckButton("colorblind", shellState.OptionValues.ColorBlind);
    }
    return 0;
}

int TOptionsScreen::Draw() {
    platform::SetBlend(platform::BlendMode::Solid);
    platform::DrawImage(*Image, float(ScreenWidth2), float(ScreenHeight2), 0);
    platform::SetBlend(platform::BlendMode::Alpha);
    ccDrawImage(*images()->Find("blackback")->image, float(ScreenWidth) / 2.0f,
                float(ScreenHeight) / 2.0f - 16.0f);
    platform::SetColor(255, 255, 255);
    for (const OptionLabel& label : kLabels) {
        vlDrawBitmapText(GameText()->FindString(label.key), kLabelLeft, label.top, *gameFonts().BitMapFont25,
                         0, 0, 1, 0);
    }
    MusicSlider->Draw();
    SoundSlider->Draw();
    Header->Draw();
    Menu->Draw(0.0f, 0.0f);
    OptionsMenu->Draw(0.0f, 0.0f);
    return 0;
}

// Starts the fade itself through GoBack instead of only naming a destination.
int TOptionsScreen::SetEscDestination() {
    return GoBack();
}

int TOptionsScreen::GoBack() {
    vlFadeBack(ReturnType);
    return 0;
}

int TOptionsScreen::ClickSound() {
    return Menu->FindButton("ok")->PlayClick();
}

// Unlike the music slider, this one switches sound back on when it is moved above 0. That happens
// before the click is played, so the player can hear the new volume.
void TOptionsScreen::SoundSliderMoved() {
    Game->Audio.SoundSetVolume(SoundSlider->Value, 0);
    if (Game->Audio.SoundVolume != 0 && Game->Audio.Sound == 0) {
        Game->SoundOn();
    }
    const std::uint32_t now = GameMillisecs();
    // The time is stored only when a click sounds, so steady dragging still clicks: after one at
    // 1000, moves at 1100 and 1249 are silent and one at 1250 sounds. The first move clicks at
    // once.
    if (!LastClickTime || MillisecsBetween(*LastClickTime, now) >= ClickInterval) {
        LastClickTime = now;
        ClickSound();
    }
}

// The button has to exist in OptionsMenu, as the result of FindButton is dereferenced unchecked.
void TOptionsScreen::ShowCheckButton(const char* const button, const int checked) const {
    vlReloadCheckButtonV2(*OptionsMenu, *OptionsMenu->FindButton(button), checked);
}
