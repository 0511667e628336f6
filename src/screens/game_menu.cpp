/*
 * Runs a pop-up menu inside the game screen. Load must come first, as it creates the buttons and
 * both fades that Logic and Draw use. Show sets Active and starts the fade-in, each Logic advances
 * the fades and passes a click through ProcessMenu to one action, and Hide only starts the
 * fade-out. Choices that need a question are not carried out here: they reach the owner as
 * ShowRestartInput or as Selected. A changed setting updates the shared state, the button's
 * picture and the config file together.
 */
#include "screens/game_menu.hpp"
#include "shell/shell_state.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "common/text_drawing.hpp"
#include "gfx/animation.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/cross_fade.hpp"
#include "gfx/game_sound.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/random.hpp"
#include "resources/sound_bank.hpp"
#include "screens/game_screen.hpp"
#include "shell/config_file.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_audio.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/option_values.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

namespace {

constexpr const char* RESUME = "resume";
constexpr const char* RESTART = "restart";
constexpr const char* BACKGROUND = "backgroundcycle";
// Names the button for good, even while it shows the picture "musicoff"; Clicked and FindButton
// look it up by this string.
constexpr const char* MUSIC = "musicon";
constexpr const char* SOUND = "soundon";
constexpr const char* BACK_TO_MENU = "backtomenu";
constexpr float VEIL_ALPHA = 0.7f;
constexpr float BUTTON_SHADOW_OFFSET = 3.0f;
constexpr float BUTTON_SHADOW_ALPHA = 0.4f;

// The button's picture for a background choice: the fixed background's number, or the cycle.
std::string BackgroundButtonPicture(const int type) {
    // Type 2 gives "background2", type 0 gives "backgroundcycle".
    return type > 0 ? "background" + std::to_string(type) : std::string(BACKGROUND);
}

// Writing the settings takes a while, which the logic is not to catch up.
void SaveConfig() {
    ConfigIniUpdate();
    Game->Screens.FixedRateLogic->Init();
}

} // namespace

TGameMenu::TGameMenu(TGameScreen& owner) : X(ScreenWidth / 2), Y(ScreenHeight / 2), owner_(owner) {}

TGameMenu::~TGameMenu() = default;

int TGameMenu::Load() {
    ActivateSound = sounds()->Find("buttonclick");
    FadeIn = TAnimation::Create(FADE_MS, 0, 0, 0, 0);
    FadeOut = TAnimation::Create(FADE_MS, 0, 0, 0, 0);
    Active = 0;
    Menu = TMenu::Create("buttonmo", "buttonclick", 0.0f, 0.0f, 10);
    for (const char* button : {RESUME, RESTART, BACKGROUND, MUSIC, SOUND, BACK_TO_MENU}) {
        Menu->AddQuick(button, button);
    }
    // Below 0 means centred. The field's default of 0 would count as a given corner and put the
    // menu at (0, 0).
    orgX = -1;
    orgY = -1;
    PositionMenu();
    ShowSettings();
    Menu->Precache();
    processButtons = 1;
    return 0;
}

void TGameMenu::ShowSettings() {
    // Load has just added the buttons with the pictures for cycling, music on and sound on, so
    // only settings that differ need another picture.
    if (shellState.OptionValues.BackgroundType > 0) {
        ShowPictures(BACKGROUND, BackgroundButtonPicture(shellState.OptionValues.BackgroundType));
    }
    if (Game->MusicPart.Music == 0) {
        ShowPictures(MUSIC, "musicoff");
    }
    if (Game->Audio.Sound == 0) {
        ShowPictures(SOUND, "soundoff");
    }
}

void TGameMenu::ShowPictures(const std::string& button, const std::string& picture) {
    TButton* const shown = Menu->FindButton(button);
    shown->Load(picture, picture + "mo", "", "", 0, 0, 1);
    // Set again after Load, because the name must stay the button's fixed one and not follow the
    // picture, or later lookups would miss it.
    shown->SetName(button);
    shown->SoundMouseOver = Menu->SoundMouseOver;
    shown->SoundClick = Menu->SoundClick;
}

int TGameMenu::Kill() {
    TScreen::Kill();
    ActivateSound = nullptr;
    DeactivateSound = nullptr;
    FadeIn = nullptr;
    FadeOut = nullptr;
    return 0;
}

int TGameMenu::PositionMenu() {
    if (orgX <= -1) {
        Menu->Centre();
        return 0;
    }
    X = orgX;
    Y = orgY;
    Menu->SetY(float(Y));
    Menu->SetX(float(X));
    return 0;
}

bool TGameMenu::Closing() const {
    return FadeOut->Active != 0;
}

int TGameMenu::Logic() {
    // A choice belongs to the tick it was made in; during the fade-out none is made.
    Selected = SELECTED_NONE;
    if (Active == 1) {
        FadeIn->Manage();
        // Manage gives 1 in the tick the fade-out ends. A menu that was hidden becomes inactive
        // only here, so Draw goes on until then.
        if (FadeOut->Manage() == 1) {
            Active = 0;
            return 0;
        }
        if (!Closing() && !owner_.QuitInput) {
            TScreen::Logic();
        }
    }
    if (Closing()) {
        return 0;
    }
    if (Active == 1) {
        ProcessMenu();
    }
    return 1;
}

int TGameMenu::ProcessMenu() {
    Selected = SELECTED_NONE;
    if (processButtons == 0) {
        return 0;
    }
    // One click is handled per tick, the first match in this order. Resume and restart leave
    // Selected at SELECTED_NONE because they act through Hide and the owner's flag.
    if (Menu->Clicked(RESUME) != 0) {
        Hide();
    } else if (Menu->Clicked(RESTART) != 0) {
        Restart();
    } else if (Menu->Clicked(BACKGROUND) != 0) {
        Selected = SELECTED_BACKGROUND;
        StepBackground();
    } else if (Menu->Clicked(MUSIC) != 0) {
        Selected = SELECTED_MUSIC;
        SwitchMusic();
    } else if (Menu->Clicked(SOUND) != 0) {
        Selected = SELECTED_SOUND;
        SwitchSound();
    } else if (Menu->Clicked(BACK_TO_MENU) != 0) {
        Selected = SELECTED_BACK_TO_MENU;
    }
    return 0;
}

void TGameMenu::StepBackground() {
    // Steps through 0 to NUM_BACKGROUNDS and wraps: the last background plus 1 gives remainder 0,
    // the cycle.
    const int type = (shellState.OptionValues.BackgroundType + 1) % (TGameScreen::NUM_BACKGROUNDS + 1);
    shellState.OptionValues.BackgroundType = type;
    ShowPictures(BACKGROUND, BackgroundButtonPicture(type));
    if (type > 0) {
        owner_.LastImage = type;
        // TGameScreen::Draw prefers a running cross fade to Image, so the chosen picture would
        // stay hidden until the fade ended.
        owner_.CrossFade = nullptr;
    } else {
        owner_.LastImage = platform::GameRandom().Int(1, TGameScreen::NUM_BACKGROUNDS);
    }
    owner_.Image = TGameScreen::BackgroundPicture(owner_.LastImage);
    SaveConfig();
}

void TGameMenu::SwitchMusic() {
    if (Game->MusicPart.Music == 1) {
        ShowPictures(MUSIC, "musicoff");
        Game->MusicOff();
    } else {
        ShowPictures(MUSIC, "musicon");
        Game->MusicOn();
    }
    // Comes before SaveConfig, whose reset of the logic clock then covers the time spent here too.
    Game->IniUpdate(1);
    SaveConfig();
}

void TGameMenu::SwitchSound() {
    if (Game->Audio.Sound == 1) {
        ShowPictures(SOUND, "soundoff");
        Game->SoundOff();
    } else {
        ShowPictures(SOUND, "soundon");
        Game->SoundOn();
    }
    Game->IniUpdate(1);
    SaveConfig();
}

int TGameMenu::Restart() {
    // Stops RunGameMenu from calling Logic until AnswerRestartInput sets it back, whichever answer
    // is given.
    processButtons = 0;
    owner_.ShowRestartInput = 1;
    return 0;
}

int TGameMenu::EscapePressed() {
    owner_.ShowQuitInput = 1;
    owner_.ShowRestartInput = 0;
    return 0;
}

void TGameMenu::PlayOnPool(const std::shared_ptr<TGameSound>& sound) const {
    if (sound && Game->Audio.Channels) {
        Game->Audio.Channels->PlayGameSound(*sound, nullptr, 1.0f, 0.0f);
    }
}

int TGameMenu::Show(const int playSound) {
    Active = 1;
    Menu->ManageNoSound(0.0f, 0.0f);
    // Read before On(), after which it would no longer tell whether the pointer was shown; Hide
    // uses it to put the pointer back.
    MouseState = Game->Screens.Mouse->Active;
    Game->Screens.Mouse->On();
    if (playSound != 0) {
        PlayOnPool(ActivateSound);
    }
    FadeIn->Reset();
    ccFlushAll();
    processButtons = 1;
    return 0;
}

int TGameMenu::Hide() {
    if (MouseState == 0) {
        Game->Screens.Mouse->Off();
    }
    PlayOnPool(DeactivateSound);
    FadeOut->Reset();
    // Set after Reset so that the new start position holds. With a phase of 200 and a fade-in
    // Counter of 50, the fade-out starts at 150.
    FadeOut->Counter = FadeIn->PhaseLength(0) - FadeIn->Counter;
    // Draw tests FadeIn first for the veil, so a fade-in left active would go on driving the veil
    // while the buttons fade out.
    FadeIn->Active = 0;
    ccFlushAll();
    return 0;
}

int TGameMenu::Draw() {
    if (Active != 1) {
        return 0;
    }
    // A ratio of 0.5 gives a veil alpha of 0.35; with no fade running it is 0.7.
    const float veil = FadeIn->Active != 0 ? VEIL_ALPHA * FadeIn->GetRatioInvSine()
                       : Closing()         ? VEIL_ALPHA * FadeOut->GetRatioSine()
                                           : VEIL_ALPHA;
    const float buttons = Closing()             ? FadeOut->GetRatio()
                          : FadeIn->Active != 0 ? FadeIn->GetRatioInv()
                                                : 1.0f;
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(veil);
    platform::DrawRect(0.0f, 0.0f, float(ScreenWidth), float(ScreenHeight));
    platform::SetAlpha(1.0f);
    platform::SetColor(255, 255, 255);
    const bool faded = buttons != 1.0f;
    if (faded) {
        platform::SetAlpha(buttons);
        Menu->SetAlpha(buttons);
        textDrawingState().ccTextAlpha = buttons;
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    // The top bar's goal texts take this shadow over in the frames that follow.
    ccShadowTextSet(BUTTON_SHADOW_OFFSET, BUTTON_SHADOW_OFFSET, BUTTON_SHADOW_ALPHA);
    Menu->Draw(0.0f, 0.0f);
    // The text alpha is state shared with other drawing code, so it must not stay faded after this
    // menu.
    if (faded) {
        platform::SetAlpha(1.0f);
        Menu->SetAlpha(1.0f);
        textDrawingState().ccTextAlpha = 1.0f;
    }
    return 1;
}
