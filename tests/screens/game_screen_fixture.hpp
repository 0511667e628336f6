#pragma once

#include "common/game_values.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/text_drawing.hpp"
#include "platform/draw.hpp"
#include "play/play_fixture.hpp"
#include "play/stats.hpp"
#include "resources/image_bank.hpp"
#include "screens/game_menu.hpp"
#include "screens/game_screen.hpp"
#include "screens/level_select_screen.hpp"
#include "screens/screens.hpp"
#include "screens/state.hpp"
#include "screens/title_screen.hpp"
#include "shell/config_file.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_like.hpp"
#include "shell/ini_file.hpp"
#include "shell/kept_game.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/option_values.hpp"
#include "shell/shell_state.hpp"
#include "shell/vantorel_game.hpp"
#include "support/fresh_state.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <memory>
#include <string>
#include <vector>

// A game object that notes the name of every sound effect it is asked to play instead of playing it.
class EffectRecordingGame : public TVantorelGame {
public:
    int SoundPlayEffect(const TGameSound& sound) override {
        played.push_back(sound.name);
        return 0;
    }

    std::vector<std::string> played;
};

// A game object that notes the calls the in-game screen and its menu make of it, instead of making them.
class ScreenNotingGame : public EffectRecordingGame {
public:
    int IniUpdate(const int markChanged) override {
        calls.push_back("settings saved " + std::to_string(markChanged));
        return 0;
    }
    int MusicFadeOutSet(const int ms) override {
        calls.push_back("music fades " + std::to_string(ms));
        return 0;
    }
    int SoundStop() override {
        calls.push_back("sounds stop");
        return 0;
    }
    int MusicOff() override {
        MusicPart.Music = 0;
        calls.push_back("music off");
        return 1;
    }
    int MusicOn() override {
        MusicPart.Music = 1;
        calls.push_back("music on");
        return 1;
    }
    int SoundOff() override {
        Audio.Sound = 0;
        calls.push_back("sound off");
        return 0;
    }
    int SoundOn() override {
        Audio.Sound = 1;
        calls.push_back("sound on");
        return 0;
    }

    std::vector<std::string> calls;
};

// A bitmap font 10 pixels a character that draws each text as one recorded text call, after its shadow
// pass, and notes the shadow it was given.
class TextRecordingFont : public TBitmapFont {
public:
    double StringWidth(const std::string& text) const override { return 10.0 * double(text.size()); }
    int Draw(const std::string& text, const double x, const double y, bool, bool, int, int, const int shadow,
             int) override {
        if (shadow == 0) {
            platform::DrawText(text, float(x), float(y));
        }
        return 0;
    }
};

// The in-game screen's world: the play field's world with two readable levels (the current one is
// "001.ini") and the wall picture of their collision mask, the five backgrounds in the image bank (gamescreen
// n is 10 + n pixels wide), the top bar, every button picture of the screen, its menu and its questions, the
// text table, a text-recording font, the flags, stand-ins for the title screen and the level selection, a
// still clock and a recorded screen.
class GameScreenFixture : public PlayFixture {
protected:
    static constexpr const char* kGrid = "12221\n17771\n17371\n11111\n";
    static constexpr const char* kXBlock =
        "X\r\n150000\r\n95000\r\n8000\r\n10000\r\n38\r\n27\r\n0\r\n2\r\n4\r\n212121-";

    GameScreenFixture() {
        auto game = std::make_shared<ScreenNotingGame>();
        TakeOverFakeWorld(*game, *gameHost);
        game->Folders.MusicPath = MusicPath();
        noting = game.get();
        SetGame(game);
        shellState.OptionValues = TOptionValues{};
        WireGameClock([] { return 1000u; });
        ListPictures({"topmenu.png", "maskLevelWall.png"}, 32, 32);
        WriteMenuFiles({"menu", "resume", "restart", "backgroundcycle", "background1", "background2",
                        "background3", "background4", "background5", "musicon", "musicoff", "soundon",
                        "soundoff", "backtomenu", "yes", "no", "ok"});
        sounds()->Load("buttonclick", 1.0f, 1.0f, "", 0);
        images() = std::make_unique<TImageBank>();
        images()->SetPath(Game->Folders.ImagePath);
        for (int n = 1; n <= TGameScreen::NUM_BACKGROUNDS; ++n) {
            WritePng("data/graphics/gamescreen" + std::to_string(n) + ".png", 10 + n, 8);
            images()->Load("gamescreen" + std::to_string(n), "", -1, 0);
        }
        WritePng("data/graphics/inputlong.png", 500, 170);
        images()->Load("inputlong", "", -1, 0);
        folder.Write("data/text/gametext.txt",
                     "[TEXT]\nScore\nScore: \n[TEXT]\nBalls Shot\nShots: \n[TEXT]\nTime\nTime: \n"
                     "[TEXT]\nGoal\n (Goal: \n[TEXT]\nExit Message 1\nLeave?\n"
                     "[TEXT]\nExit Message 2\nProgress is lost.\n[TEXT]\nRestart Game\nAgain?\n"
                     "[TEXT]\nLevel Not Read\nThis level could not be opened.\n");
        GameText() = VLGameText::Create("gametext.txt", 0);
        gameFonts().BitMapFont20 = std::make_shared<TextRecordingFont>();
        gameNumLevels() = 2;
        currentProfile = VLProfile::Create("Ann");
        screenSet.states = std::make_shared<TState>();
        screenSet.TitleScreen = std::make_shared<TTitleScreen>();
        screenSet.LevelSelectScreen = std::make_shared<TLevelSelectScreen>();
        WriteLevel("002.ini", std::string(kGrid) + kXBlock);
        shellState.OptionValues.CurrentLevel = WriteLevel("001.ini", std::string(kGrid) + kXBlock);
        shellState.ConfigIni.FileName = folder.Path("config");
        recorder = &Record();
        FlushKeys();
    }
    ~GameScreenFixture() override {
        FlushKeys();
        WireGameClock({});
        gameNumLevels() = savedLevels_;
        shellState.ConfigIni.FileName = savedConfig_;
        shellState.OptionValues = savedOptions_;
    }

    // Load and Start as the shell runs them on arrival, with the fade-in over at once.
    void Arrive() {
        screen->Load();
        screen->Start();
        Game->Screens.GameFade->Active = 0;
    }

    void Ticks(const int count) {
        for (int tick = 0; tick < count; ++tick) {
            screen->Logic();
        }
    }

    // A left click on the named button of the menu, taken in the next tick.
    static void ClickOn(const TMenu& menu, const std::string& name) {
        const TButton& button = *menu.FindButton(name);
        TMousePointer& mouse = *Game->Screens.Mouse;
        mouse.x = int(button.x) + 2;
        mouse.y = int(button.y) + 2;
        mouse.ClearButtons();
        mouse.h1 = 1;
        mouse.b1 = 1;
        mouse.CalcButtonTotals();
    }
    // The pointer away from every button, no button held.
    static void Release() {
        TMousePointer& mouse = *Game->Screens.Mouse;
        mouse.x = 790;
        mouse.y = 590;
        mouse.ClearButtons();
    }

    std::shared_ptr<platform::Image> Background(const int n) const {
        return images()->Find("gamescreen" + std::to_string(n))->image;
    }

    // The texts drawn since the recording was last cleared.
    std::vector<std::string> TextsDrawn() const {
        std::vector<std::string> texts;
        for (const platform::DrawCall& call : recorder->Calls()) {
            if (call.op == platform::DrawOp::Text) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }

    ScreenNotingGame* noting = nullptr;
    platform::RecordingBackend* recorder = nullptr;
    std::shared_ptr<TGameScreen> screen = std::make_shared<TGameScreen>();

private:
    const FreshState<TGameFonts> freshFonts_{gameFonts()};
    const int savedLevels_ = gameNumLevels();
    const FreshState<TScreenSet> freshScreens_{screenSet};
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
    const std::string savedConfig_ = shellState.ConfigIni.FileName;
    const TOptionValues savedOptions_ = shellState.OptionValues;
    const KeptGame keptGame_;
};
