/*
 * Decides when a loading screen gives way to its destination: at once without a click-here button,
 * otherwise when ClickedThrough reports a signal. EscapeCloses has to be set before Start, which
 * at 0 takes Escape away from the shell so that ClickedThrough can use it.
 */
#include "screens/loading_screen.hpp"

#include "common/input.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/button.hpp"

namespace {

constexpr int kEscape = 27;

} // namespace

int TLoadingScreen::Start() {
    TScreen::Start();
    if (EscapeCloses == 0) {
        Game->Keys.IgnoreEscapeKey = 1;
    }
    return 0;
}

int TLoadingScreen::Logic() {
    if (ClickHereButton && !ClickedThrough()) {
        return 0;
    }
    return GoToDestination(FadeMusic == 1 ? Game->MusicPart.MusicChannel : nullptr, FADE_HOLDS_LOGIC);
}

int TLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar,
                                const std::string& loadingText) {
    name = "loading";
    ImageLoad(background, 0, 1);
    if (!bar.empty()) {
        LoadBar(bar);
    }
    LoadingTextImage = LoadCentredPicture(loadingText);
    return CentreAndSilence();
}

bool TLoadingScreen::ClickedThrough() {
    const int pressed = Game->Screens.Mouse->GetMh(0);
    ClickHereButton->Manage();
    const bool goOn =
        ClickHereButton->Clicked != 0 || pressed != 0 || (EscapeCloses == 0 && KeyHit(kEscape) != 0);
    // A mouse press or Escape goes on without the button having been hit, so its click is
    // simulated; a real click is not repeated.
    if (goOn && ClickHereButton->Clicked == 0) {
        ClickHereButton->SimulateClick();
    }
    return goOn;
}
