#pragma once

#include <functional>

// What the program's start needs of the screens and the in-game flags, which the screens put in here before
// the game runs. A step still empty when start-up reaches it stops the start with a std::logic_error naming
// it; only the screens' maker may stay empty, because without the screens there is nothing to make and
// every step that needs one stops on its own.
struct TStartupParts {
    // The loading screen and the six screens, each made with its plain constructor.
    std::function<void()> MakeScreens;
    // The maker's logo splash (VantorelSplash with the sound and background flags); returns when it ends.
    std::function<void(int sound, int background)> Splash;
    // The in-game flags: states becomes a new TState with every flag cleared.
    std::function<void()> MakeStates;
};

// The start-up sequence: the game object with its folders, settings and channels, the resource pack and
// name space, text and fonts, the config file, the display and the splash, the first screen, the tuning
// values and the level count. Returns 0 when every step has run; a failing step raises its error, or
// ends the program itself while errors still end it at once. It also ends the program, before it writes
// anything, with status 1 when no display can be had and with status 0 when another copy runs on the
// writable folder; and in order after the splash when a quit request came before it ended.
int GameInits();
