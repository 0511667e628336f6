/*
 * Gives the side screens a common way in and out: vlSideScreenLoaded is for Load once the header
 * exists, vlSideScreenStarted for after the base Start, and vlFadeBack for leaving.
 */
#include "screens/side_screen.hpp"
#include "gfx/sparks.hpp"

#include "common/dates.hpp"
#include "gfx/pointer_particles.hpp"
#include "gfx/sprite.hpp"
#include "resources/image_bank.hpp"
#include "screens/game_screen.hpp"
#include "screens/screens.hpp"
#include "screens/title_screen.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen_change.hpp"
#include "shell/vantorel_game.hpp"

void vlSideScreenLoaded(TSprite& header) {
    Game->Screens.Mouse->ParticleFunc = PointerParticles;
    sparkState.PointerParticle = images()->Find("particle1");
    Game->MusicPart.FadeMusic = 0;
    header.SetGlow(3, 0.0f, 0.25f, 0.0f, 0.5f);
}

void vlSideScreenStarted() {
    Game->Screens.GameFade->Init(float(FADE_SPEED), FADE_IN, nullptr, FADE_HOLDS_LOGIC, FADE_FROM_START,
                                 nullptr);
    Game->Screens.Mouse->On();
    Game->Screens.FixedRateLogic->Init();
    Game->Keys.IgnoreEscapeKey = 0;
}

void vlFadeBack(const int returnType) {
    // Any value except RETURN_TO_GAME leads to the title screen, so an unexpected number still has
    // a destination.
    if (returnType != RETURN_TO_GAME) {
        FadeOutTo(screenSet.TitleScreen);
        return;
    }
    FadeOutTo(screenSet.GameScreen);
    // Only the road back to a level touches the stopwatch.
    stopWatch().TimeClockStopValue = 0;
}
