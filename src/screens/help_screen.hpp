#pragma once

#include "shell/screen.hpp"

#include <memory>

class TMenu;

// How to play: the help picture on the left, the help text on the right, a pulsing heading and OK, which
// (like Enter, Space and Escape) leads back to the title screen.
class THelpScreen : public TScreen {
public:
    // Where the help text's first line starts; the lines follow ccMultiLineGap apart.
    static constexpr float TextLeft = 400.0f;
    static constexpr float TextTop = 127.0f;

    THelpScreen();
    ~THelpScreen() override;

    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    int SetEscDestination() override;

    // Fades out towards the screen ReturnType names.
    virtual int GoBack();

    std::unique_ptr<TMenu> GameMenu; // a row of further buttons; this game puts none in it
    float x = 0.0f;                  // the background's offset from the screen's centre
    float y = 0.0f;
    int ReturnType = 0; // RETURN_TO_TITLE or RETURN_TO_GAME
};
