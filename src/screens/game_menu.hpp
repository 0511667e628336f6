#pragma once

#include "shell/screen.hpp"

#include <memory>
#include <string>

class TAnimation;
class TButton;
class TGameScreen;
class TGameSound;

// The in-game menu: a veil over the paused level and a column of buttons that resume, ask for a restart,
// step through the backgrounds, switch music and sound, and ask to leave. The in-game screen owns it,
// runs it and answers its questions; it is never a current screen itself.
class TGameMenu : public TScreen {
public:
    // Selected: the choices the in-game screen may act on after Logic.
    static constexpr int SELECTED_NONE = 0;
    static constexpr int SELECTED_BACKGROUND = 2;
    static constexpr int SELECTED_MUSIC = 3;
    static constexpr int SELECTED_SOUND = 4;
    static constexpr int SELECTED_BACK_TO_MENU = 5;
    static constexpr int FADE_MS = 200;

    explicit TGameMenu(TGameScreen& owner);
    ~TGameMenu() override;

    // The buttons, centred, with pictures that show the settings as they stand; hidden.
    int Load() override;
    int Kill() override;
    // One tick of the fades and the buttons: 0 while the menu fades out and in the tick it is gone.
    int Logic() override;
    // The veil and the buttons while the menu is active: 1, else 0 and nothing is drawn.
    int Draw() override;
    // Centred while orgX is below 0, else with its corner at (orgX, orgY).
    virtual int PositionMenu();
    // Acts on this tick's click and records it in Selected.
    virtual int ProcessMenu();
    // Asks the in-game screen for the restart question; the buttons wait for its answer.
    virtual int Restart();
    virtual int EscapePressed();
    // Opens the menu, with the activation sound when playSound is not 0.
    virtual int Show(int playSound);
    // Starts the fade-out from as far as the fade-in had come; Logic ends it.
    virtual int Hide();

    int Active = 0;
    int MouseState = 0; // the game's pointer was shown when the menu opened
    std::shared_ptr<TGameSound> ActivateSound;
    std::shared_ptr<TGameSound> DeactivateSound;
    std::unique_ptr<TAnimation> FadeIn;
    std::unique_ptr<TAnimation> FadeOut;
    int processButtons = 1; // 0 while the restart question waits for its answer
    int X;
    int Y;
    int orgX = 0;
    int orgY = 0;
    int Selected = SELECTED_NONE;

private:
    void ShowSettings();
    void StepBackground();
    void SwitchMusic();
    void SwitchSound();
    // New pictures for the named button; it keeps its name, place and the menu's sounds.
    void ShowPictures(const std::string& button, const std::string& picture);
    void PlayOnPool(const std::shared_ptr<TGameSound>& sound) const;
    // Whether the fade-out runs.
    bool Closing() const;

    TGameScreen& owner_;
};
