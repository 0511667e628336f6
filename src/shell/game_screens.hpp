#pragma once

#include <memory>

class TFixedRateLogic;
class TGameFade;
class TMousePointer;
class TScreen;

// The screens and what every screen shares: the one in front, where the running fade leads, the exit, the
// screen fade, the game's pointer and the logic scheduler.
class TGameScreens {
public:
    // Makes the exit screen, the fade, the pointer and the scheduler.
    TGameScreens();
    ~TGameScreens();
    TGameScreens(const TGameScreens&) = delete;
    TGameScreens& operator=(const TGameScreens&) = delete;

    // The screens are shared: the screen set that makes them keeps them, and these name them as the game
    // moves from one to the next.
    std::shared_ptr<TScreen> CurrentTScreen;
    std::shared_ptr<TScreen> DestinationTScreen; // where the running fade-out leads
    std::shared_ptr<TScreen> LastTScreen;        // current before the last change
    std::unique_ptr<TFixedRateLogic> FixedRateLogic;
    std::shared_ptr<TScreen> ExitScreen; // making it the destination ends the program
    std::unique_ptr<TGameFade> GameFade; // the screen fade every screen starts
    std::unique_ptr<TMousePointer> Mouse;
    int FadeMouse = 0; // 1: the game's pointer is drawn under the fade veil and fades with the screen
};
