#pragma once

#include "common/still_text.hpp"
#include "play/play_host.hpp"
#include "profiles/level_save_data.hpp"
#include "shell/screen.hpp"

#include <memory>

class TCrossFade;
class TDialogOK;
class TDialogYesNo;
class TGameMenu;
class TPlaying;
class VLImage;

namespace platform {
class Image;
} // namespace platform

// The screen of a level being played: the play field over a full-screen background that changes with a
// cross-fade, the top bar with its goals and the button of the in-game menu, the quit and restart
// questions, and the message that sends a level that cannot be read back to the level selection.
class TGameScreen : public TScreen, public TPlayHost {
public:
    static constexpr int NUM_BACKGROUNDS = 5;
    static constexpr int CROSS_FADE_MS = 2000;

    TGameScreen();
    ~TGameScreen() override;

    // Background, menu button, top bar and a fresh in-game menu.
    int Load() override;
    // Fades in from black, keeps Escape for this screen and sets up the play field of the current level.
    int Start() override;
    int Logic() override;
    int Draw() override;
    // Escape never reaches the shell while this screen is current; names no destination.
    int SetEscDestination() override;
    // While the marbles fly: not in the in-game menu, a question, the level's end or its deadlock.
    bool LevelInPlay() const override;

    // What the play field asks of this screen.
    int GameMenuActive() const override;
    // 1 while a question or the unreadable-level message is open.
    int DoNotProcessLogic() const override;
    void RestartLevel() override;
    void ShouldGoToMenu() override;
    void FadeToLevelSelection() override;

    // Runs the open questions and acts on their answers.
    virtual int CheckInputDialogs();
    // The end menu's way to the title screen: the music fades out and every sound stops.
    virtual int GoMainMenu();
    virtual int DrawDialogs();
    // The quit question's yes: to the title screen, the music playing on into the fade.
    virtual int BackToMenu();

    // The bank's background picture number n (1..NUM_BACKGROUNDS), with its handle at its centre.
    static std::shared_ptr<platform::Image> BackgroundPicture(int n);

    std::shared_ptr<VLImage> imgTopMenu;
    std::unique_ptr<TPlaying> playing;
    int LastImage = 1; // the number of the background shown
    std::unique_ptr<TCrossFade> CrossFade;
    int ShouldGoToMenuFlag = 0; // leave for the title screen at the next tick
    std::unique_ptr<TGameMenu> gameMenu;
    int ShowQuitInput = 0;
    int ShowRestartInput = 0;
    std::unique_ptr<TDialogYesNo> QuitInput;
    std::unique_ptr<TDialogYesNo> RestartInput;
    int RestartLevelFlag = 0;              // replace the play field after this tick's play
    std::unique_ptr<TDialogOK> LevelError; // the level could not be read; closing it leaves the screen
    TLevelSaveData tmpSD;                  // the player's best results as they stood before the level was won

private:
    // A play field for the current level; a level that cannot be read opens LevelError.
    void NewPlayField();
    void AdvanceBackground();
    void ToggleGameMenu();
    // The menu's part of the tick; false when an Escape closed the menu and the tick ends there.
    bool RunGameMenu();
    void OpenRequestedQuestions();
    void AnswerQuitInput();
    void AnswerRestartInput();
    void CloseLevelError();
    void TakeSavedResults();
    void DrawGoals();

    TStillText scoreGoal;
    TStillText ballsGoal;
    TStillText timeGoal;
};
