#pragma once

#include "common/still_text.hpp"
#include "shell/screen.hpp"

#include <memory>

class TDialogTextInput;
class VLPlayerManager;

// The game's main menu (play, help, options, exit and the change of player) with the logo, the welcome
// line and the version; on its first arrival it also settles who is playing and starts the music.
class TTitleScreen : public TScreen {
public:
    TTitleScreen();
    ~TTitleScreen() override;

    // Builds the logo, the menu and the background; on the first arrival also settles the current player
    // and starts the first music track.
    int Load() override;
    // Fades in; the name prompt opens when Load made one.
    int Start() override;
    // An open prompt or player dialog takes the whole tick; otherwise the logo's glow and the buttons.
    int Logic() override;
    int Draw() override;
    // Escape ends the program.
    int SetEscDestination() override;

    // The name prompt when no player has a profile file yet; else the player the settings name, or the
    // player dialog when they name none.
    virtual int PromptForName();
    // Builds the name prompt without a way to cancel it; Start opens it.
    virtual int SetupPrompt();
    virtual int ProcessButtons();
    // "Welcome, <name>!" above the change-player button while there is a current player.
    virtual int DrawWelcome();
    // Opens the player dialog over the screen.
    virtual int ShowPlayerManager();

    float x = 0.0f; // the background's offset from the screen's centre
    float y = 0.0f;
    std::unique_ptr<TDialogTextInput> EnterName;    // the name prompt while it exists
    std::unique_ptr<VLPlayerManager> PlayerManager; // the player dialog while it exists

private:
    // Drawn every frame and changed only by another player or another version.
    TStillText welcome;
    TStillText version;
};
