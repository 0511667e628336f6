#pragma once

// What the play field asks of the in-game screen that runs it: whether the screen's menu or one of its
// questions holds the board still, and the requests that end the board (restart, back to the title screen,
// on to the level selection). The in-game screen implements it; tests fake it.
class TPlayHost {
public:
    virtual ~TPlayHost() = default;

    // Not 0 while the in-game menu is shown.
    virtual int GameMenuActive() const = 0;
    // Not 0 while the screen's quit or restart question is open.
    virtual int DoNotProcessLogic() const = 0;
    // The screen replaces the play field by a new one right after this tick's logic.
    virtual void RestartLevel() = 0;
    // The screen goes back to the title screen at its next tick.
    virtual void ShouldGoToMenu() = 0;
    // Starts the shared screen fade-out towards the level-selection screen.
    virtual void FadeToLevelSelection() = 0;
};
