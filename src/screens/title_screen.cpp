/*
 * Runs the main menu. Load builds the menu, the logo and the background, and on the first arrival
 * goes through PromptForName, which loads a profile or prepares a dialog; Start begins the fade-in
 * and opens a waiting name prompt. From then on Logic serves an active dialog first and reaches
 * the buttons when none is active, while Draw paints the same layers from the bottom up. A clicked
 * button either starts a fade to another screen or opens the player dialog in place.
 */
#include "screens/title_screen.hpp"
#include "gfx/sparks.hpp"
#include "shell/shell_state.hpp"

#include "common/error_report.hpp"
#include "common/errors.hpp"
#include "common/game_values.hpp"
#include "common/game_version.hpp"
#include "common/host_player.hpp"
#include "common/screen_size.hpp"
#include "common/text_drawing.hpp"
#include "gfx/pointer_particles.hpp"
#include "gfx/sprite.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"
#include "profiles/enter_name_prompt.hpp"
#include "profiles/player_files.hpp"
#include "profiles/players.hpp"
#include "profiles/vl_player_manager.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_image.hpp"
#include "resources/game_text.hpp"
#include "resources/image_bank.hpp"
#include "screens/help_screen.hpp"
#include "screens/level_select_screen.hpp"
#include "screens/options_screen.hpp"
#include "screens/screens.hpp"
#include "screens/side_screen.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/music_rotation.hpp"
#include "shell/screen_change.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/button.hpp"
#include "ui/image_fonts.hpp"
#include "ui/menu.hpp"
#include "ui/text_input.hpp"
#include "ui/text_input_dialog.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The full scale of a button under the pointer: 100 pixels of width grow to 115.
constexpr float kButtonGrowth = 1.15f;
constexpr float kChangePlayerTop = 531.0f;
// The title's buttons stay drawn under the name prompt but take no clicks; the veil says so.
constexpr float kPromptDim = 0.5f;

// Whether two screens are one object, whatever types their pointers have.
template <typename A, typename B> bool SameScreen(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b) {
    // Ownership is compared instead of addresses, which needs no cast between unrelated pointer
    // types. Two null pointers do not count as the same screen.
    return a && b && !a.owner_before(b) && !b.owner_before(a);
}

// The start-up loading pass hands over straight to this screen; every later arrival comes from a screen of
// the game.
bool FirstArrival() {
    // This works because CurrentTScreen still names the screen being left while Load runs; once it
    // named the title screen, the answer would be false.
    const std::shared_ptr<TScreen>& current = Game->Screens.CurrentTScreen;
    return !current || SameScreen(current, screenSet.LoadingScreen) ||
           SameScreen(current, screenSet.LoadScreen);
}

// A name as it may be shown and printed: a control character in it would act on a terminal.
std::string Printable(std::string name) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61 there, fall
    // below 32 and turn accented letters into question marks.
    std::ranges::replace_if(
        name, [](const char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }, '?');
    return name;
}

// The settings name a player the name rules refuse (the file edited by hand, or kept from another game):
// the player learns why that player is not the one loaded, and that the file is left alone.
void TellNameRefused(const std::string& name) {
    // The path is made printable too, so for a name with a control character it shows '?' where
    // the real file name has that character.
    const std::string message = GameText()->FindString("Player Name Refused") + Printable(name) + "'\n'" +
                                Game->Folders.ProfilePath + Printable(name) + ".dat'";
    ccReportError(message);
    ccShowAlert(message);
}

// Existing is not enough to count as open: the name prompt is made during Load but opened by
// Start.
bool DialogOpen(const TDialogTextInput* const prompt, const VLPlayerManager* const dialog) {
    return (prompt && prompt->Active == 1) || (dialog && dialog->Active == 1);
}

} // namespace

TTitleScreen::TTitleScreen() = default;

TTitleScreen::~TTitleScreen() = default;

int TTitleScreen::Load() {
    const bool first = FirstArrival();
    HeaderLoad("logo", float(ScreenWidth) / 2.0f, 90.0f, 1);
    Game->MusicPart.FadeMusic = 1;
    ccShadowTextSet(2.0f, 2.0f, 0.8f);
    Game->Screens.Mouse->ParticleFunc = PointerParticles;
    sparkState.PointerParticle = images()->Find("particle1");

    Menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 10);
    // OKButton lets Enter or Space click Play.
    Menu->AddNew("play", "playMO", "", 0, 0, 1)->OKButton = 1;
    Menu->AddNew("help", "helpMO", "", 0, 0, 1);
    Menu->AddNew("options", "optionsMO", "", 0, 0, 1);
    Menu->AddNew("exit", "exitMO", "", 0, 0, 1);
    Menu->AddQuick("changeplayer", "");
    // The order counts: the shift by 50 further down starts from the centred position, and the
    // change-player button gets its own place after both.
    Menu->Centre();
    for (const char* button : {"play", "help", "options", "exit"}) {
        Menu->FindButton(button)->ScaleOnMOMax = kButtonGrowth;
    }
    Menu->SetY(Menu->y + 50.0f);
    TButton& changePlayer = *Menu->FindButton("changeplayer");
    changePlayer.x = float(ScreenWidth) / 2.0f - changePlayer.w2;
    changePlayer.y = kChangePlayerTop;
    if (gameNumLevels() <= 0) {
        // Without a level there is nothing to select: Play shows greyed and takes no click or key.
        TButton& play = *Menu->FindButton("play");
        play.LoadDisabled("playdis");
        play.Disabled = 1;
        play.ClickDisabled = 0;
    }

    Image = images()->Find("titlescreen")->image;
    // Draw places the picture by the middle of the screen, so its handle has to be in its own
    // middle.
    Image->MidHandle(true);
    Game->Keys.IgnoreEscapeKey = 0;
    Header->SetGlow(3, 0.0f, 0.25f, 0.0f, 0.5f);
    // Coming back from another screen skips this, so the player is not asked again and the music
    // is not started over.
    if (first) {
        PromptForName();
        shellState.HasMusicStarted = 1;
        CheckPlayNextSong(1);
    }
    return 0;
}

int TTitleScreen::Start() {
    TScreen::Start();
    platform::SetOrigin(0.0f, 0.0f);
    Game->Screens.GameFade->Init(float(FADE_SPEED), FADE_IN, nullptr, FADE_HOLDS_LOGIC, FADE_FROM_START,
                                 nullptr);
    Game->Screens.Mouse->On();
    if (EnterName) {
        EnterName->Start();
    }
    Game->Screens.FixedRateLogic->Init();
    return 0;
}

int TTitleScreen::Logic() {
    if (EnterName) {
        // 0 means the prompt goes on, and 1 that a name is ready. Another nonzero result leaves
        // the prompt object in place.
        const int result = EnterName->Manage();
        if (result == 1) {
            // The text belongs to the prompt, so it has to be used before the prompt is destroyed.
            CreateProfile(EnterName->TextInput->Text);
            EnterName->Kill();
            EnterName = nullptr;
        }
        if (result != 0) {
            // One silent pass lets the menu catch up with the pointer before ProcessButtons
            // manages it again, so a button already under the pointer does not sound as the prompt
            // closes.
            Menu->ManageNoSound(0.0f, 0.0f);
        }
        // Ending the tick here keeps clicks meant for the prompt away from the buttons drawn
        // beneath it.
        if (EnterName && EnterName->Active == 1) {
            return 0;
        }
    }
    if (PlayerManager) {
        // Here every nonzero result closes the dialog, whereas the name prompt goes only on 1.
        if (PlayerManager->Manage() != 0) {
            PlayerManager->Kill();
            PlayerManager = nullptr;
            Menu->ManageNoSound(0.0f, 0.0f);
        }
        if (PlayerManager && PlayerManager->Active == 1) {
            return 0;
        }
    }
    Header->ManageGlow();
    return ProcessButtons();
}

int TTitleScreen::Draw() {
    // The background needs no blending as the bottom layer; the logo, buttons and text above it
    // do.
    platform::SetBlend(platform::BlendMode::Solid);
    platform::DrawImage(*Image, float(ScreenWidth) / 2.0f + x, float(ScreenHeight) / 2.0f + y, 0);
    platform::SetBlend(platform::BlendMode::Alpha);
    Header->Draw();
    Menu->Draw(0.0f, 0.0f);
    if (EnterName) {
        EnterName->Draw();
    }
    if (PlayerManager) {
        PlayerManager->Draw();
    }
    // The welcome line is left out while a dialog is open, and the menu painted earlier then lies
    // under that dialog.
    if (!DialogOpen(EnterName.get(), PlayerManager.get())) {
        DrawWelcome();
        Menu->Draw(0.0f, 0.0f);
    }
    version.Draw(GameText()->FindString("Version") + std::string(GAME_VERSION), 785.0f, 576.0f,
                 *gameFonts().BitMapFont16, 0, 1, 1, 0);
    return 0;
}

int TTitleScreen::SetEscDestination() {
    Game->Screens.DestinationTScreen = Game->Screens.ExitScreen;
    return 0;
}

int TTitleScreen::PromptForName() {
    const std::optional<std::vector<std::string>> players = vlListPlayerNames();
    // No list means the folder could not be read, which is not the same as an empty one: treating
    // it as empty would greet existing players as newcomers.
    if (!players) {
        ccRunTimeError(GameText()->FindString("Failed Read Directory") + Game->Folders.ProfilePath + "'", 1);
        return 0;
    }
    const std::string player = vlSettingsPlayerName();
    // The settings name comes back empty both when there is none and when it is refused. The host
    // player's raw name tells the two apart, so the message appears only for a refused one, and it
    // does so even if no profile exists yet.
    if (player.empty() && !HostPlayer()->PlayerName().empty()) {
        TellNameRefused(HostPlayer()->PlayerName());
    }
    if (players->empty()) {
        return SetupPrompt();
    }
    // A name the settings do not hold (or one no player may have) gets no file; the player dialog then
    // lets the player choose.
    vlMakeCurrentProfile(player)->Load();
    if (player.empty()) {
        ShowPlayerManager();
    }
    return 0;
}

int TTitleScreen::SetupPrompt() {
    EnterName = EnterNamePrompt(0);
    EnterName->DimBackground = kPromptDim;
    return 0;
}

int TTitleScreen::ProcessButtons() {
    // Manage has to come first, since the Clicked queries read what it found. The chain lets one
    // button act per tick, the earliest in this order.
    Menu->Manage(0.0f, 0.0f);
    if (Menu->Clicked("play") != 0) {
        FadeOutTo(screenSet.LevelSelectScreen);
    } else if (Menu->Clicked("help") != 0) {
        // The help screen keeps this value from its last use, so it is set again on each visit,
        // before the fade begins.
        screenSet.HelpScreen->ReturnType = RETURN_TO_TITLE;
        FadeOutTo(screenSet.HelpScreen);
    } else if (Menu->Clicked("options") != 0) {
        screenSet.OptionsScreen->ReturnType = RETURN_TO_TITLE;
        FadeOutTo(screenSet.OptionsScreen);
    } else if (Menu->Clicked("exit") != 0) {
        FadeOutTo(Game->Screens.ExitScreen);
    } else if (Menu->Clicked("changeplayer") != 0) {
        // There is no fade here: the dialog opens over this screen, and from the next tick Logic
        // serves it ahead of the menu.
        ShowPlayerManager();
    }
    ccShadowTextSet(2.0f, 2.0f, 0.6f);
    platform::SetImageFont(FontCalibri16);
    return 0;
}

int TTitleScreen::DrawWelcome() {
    // There may be no profile yet, as while the very first name is being typed.
    if (currentProfile) {
        welcome.Draw(GameText()->FindString("Welcome") + currentProfile->Name + "!", float(ScreenWidth2),
                     565.0f, *gameFonts().BitMapFont20, 1, 0, 1, 0);
    }
    return 0;
}

int TTitleScreen::ShowPlayerManager() {
    PlayerManager = vlShowPlayerManager();
    return 0;
}
