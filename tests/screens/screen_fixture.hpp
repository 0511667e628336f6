#pragma once

#include "common/text_drawing.hpp"
#include "gfx/pointer_particles.hpp"
#include "gfx/sparks.hpp"
#include "profiles/player_dialog_fixture.hpp"
#include "resources/image_bank.hpp"
#include "screens/help_screen.hpp"
#include "screens/level_select_screen.hpp"
#include "screens/options_screen.hpp"
#include "screens/screens.hpp"
#include "screens/title_screen.hpp"
#include "shell/config_file.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/game_settings.hpp"
#include "shell/ini_file.hpp"
#include "shell/music_rotation.hpp"
#include "shell/option_values.hpp"
#include "shell/shell_game_in.hpp"
#include "shell/shell_state.hpp"
#include "shell/vantorel_game.hpp"
#include "support/fresh_state.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/block_bitmap_font.hpp"
#include "ui/image_fonts.hpp"

#include <memory>
#include <string>

// The menu screens' world: the player dialogs' world with every picture the title, options and help
// screens load (the image bank's "titlescreen", "particle1", "blackback" and "helpimage" among them), the
// bitmap fonts in the block font, music switched off, the config file in the writable folder, and the
// screen globals made anew: the title, options, help and a plain level selection. Every global it touches
// is put back afterwards, the screens and fonts to none.
class ScreenFixture : public ShellGameIn<PlayerDialogFixture> {
protected:
    ScreenFixture() {
        for (const char* name : {"play", "help", "options", "exit"}) {
            WritePicture(name, 240, 48);
            WritePicture(std::string(name) + "mo", 240, 48);
        }
        WritePicture("playdis", 240, 48);
        WritePicture("changeplayer", 200, 30);
        WritePicture("changeplayermo", 200, 30);
        WritePicture("oksmall", 120, 40);
        WritePicture("oksmallmo", 120, 40);
        for (const char* name : {"check", "checkmo", "checkon", "checkonmo"}) {
            WritePicture(name, 26, 26);
        }
        WritePicture("logo", 560, 180, "data/graphics/");
        WritePicture("optionsheader", 300, 60, "data/graphics/");
        WritePicture("helpheader", 300, 60, "data/graphics/");
        WritePicture("slider", 200, 16, "data/graphics/");
        WritePicture("marker", 20, 24, "data/graphics/");
        const struct {
            const char* name;
            int w;
            int h;
        } bankPictures[] = {
            {"titlescreen", 80, 60}, {"particle1", 32, 32}, {"blackback", 760, 380}, {"helpimage", 300, 340}};
        for (const auto& picture : bankPictures) {
            WritePicture(picture.name, picture.w, picture.h, "data/graphics/");
            images()->Load(picture.name, "", -1, 1);
        }
        gameFonts().BitMapFont16 = gameFonts().BitMapFont20 = gameFonts().BitMapFont25 = blockFont;
        Game->MusicPart.Music = 0;
        Game->Settings.Ini->FileName = writable.Path("Glassfall");
        shellState.HasMusicStarted = 0;
        shellState.ConfigIni.FileName = writable.Path("config");
        screenSet.TitleScreen = std::make_shared<TTitleScreen>();
        screenSet.OptionsScreen = std::make_shared<TOptionsScreen>();
        screenSet.HelpScreen = std::make_shared<THelpScreen>();
        screenSet.LevelSelectScreen = std::make_shared<TLevelSelectScreen>();
    }
    ~ScreenFixture() override {
        shellState.HasMusicStarted = savedMusicStarted_;
        shellState.CurrentMusicSong = savedSong_;
        shellState.ConfigIni.FileName = savedConfigName_;
        shellState.OptionValues = savedOptionValues_;
        sparkState.PointerParticle = savedParticle_;
    }

    // Arrives at the screen as the shell does and lets its fade-in end, so that its buttons take input.
    static void Arrive(TScreen& screen) {
        screen.Load();
        screen.Start();
        Game->Screens.GameFade->Active = 0;
    }
    // A left click on the named button of the menu in a logic tick of the screen.
    static void ClickButton(TScreen& screen, TMenu& menu, const std::string& name) {
        const TButton& button = *menu.FindButton(name);
        Point(int(button.x) + 5, int(button.y) + 5);
        Press(1);
        screen.Logic();
        Point(0, 0);
    }
    // A key hit in a logic tick of the screen.
    static void HitKey(TScreen& screen, const int key) {
        ccPutKeyDown(key);
        screen.Logic();
        FlushKeys();
    }
    // The settings file the game object writes.
    std::string Settings() const { return writable.Read("Glassfall.ini"); }
    // Whether the screen has asked for a fade-out towards the destination.
    static bool LeavingFor(const std::shared_ptr<TScreen>& destination) {
        return Game->Screens.GameFade->Active == 1 && Game->Screens.GameFade->Out == 1 &&
               Game->Screens.DestinationTScreen == destination;
    }

private:
    const FreshState<TScreenSet> freshScreens_{screenSet};
    const FreshState<TGameFonts> freshFonts_{gameFonts()};
    const int savedMusicStarted_ = shellState.HasMusicStarted;
    const int savedSong_ = shellState.CurrentMusicSong;
    const std::string savedConfigName_ = shellState.ConfigIni.FileName;
    const TOptionValues savedOptionValues_ = shellState.OptionValues;
    const std::shared_ptr<TGameImage> savedParticle_ = sparkState.PointerParticle;
};
