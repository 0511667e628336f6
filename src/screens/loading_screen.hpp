#pragma once

#include "screens/vl_loading_screen.hpp"

#include <string>

// The framework's own loading screen, owned by the game object for its MoveBar: the start-up loading
// screen with Escape as a way on, a simulated click, an optional music fade and the screen's logic held
// while it fades out.
class TLoadingScreen : public VLLoadingScreen {
public:
    // The base start; with EscapeCloses 0 Escape is then left to this screen.
    int Start() override;
    // The click-here road as in the start-up loading screen, with Escape as a trigger while EscapeCloses
    // is 0, and a fade-out that holds the logic and takes the music along when FadeMusic is 1.
    int Logic() override;
    // The background and the loading picture are always loaded, so both must exist.
    int SpecialLoad(const std::string& background, const std::string& bar,
                    const std::string& loadingText) override;

    int EscapeCloses = 1; // 0: Escape is the signal to go on instead of the way out of the game
    int FadeMusic = 0;

private:
    // Whether the click-here button, a mouse press or (with EscapeCloses 0) Escape says to go on; the
    // button is clicked for the other two.
    bool ClickedThrough();
};
