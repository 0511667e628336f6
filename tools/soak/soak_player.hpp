#pragma once

#include "solver/level_bot.hpp"

#include <cstdint>
#include <optional>
#include <string>

class TMenu;
class TPlaying;

namespace soak {

class SoakGame;

// A won level as its results show it.
struct LevelWon {
    int level = 0;
    int shots = 0;
    int timeMs = 0;
    int score = 0;
    int deadlocks = 0; // replays of the level before it was won
};

// Plays the game through its input only, as a player at the window would: types a name at the first
// start's prompt, takes Play on the title screen and the level selection, plays each board with the level
// bot, replays a level that ends in a deadlock, and leaves a won level's results when told where to.
class SoakPlayer {
public:
    explicit SoakPlayer(SoakGame& game) : game_(game) {}

    // Looks at the game after a pass and sends the input for the next one; the level whose results have
    // just come up, once for each won level. The game then waits there for NextLevel or Quit.
    std::optional<LevelWon> Act();
    // The results' Next Level.
    void NextLevel();
    // Control+Q, as the player ends the game.
    void Quit();

private:
    void ActOnTitle();
    void ActOnLevelSelection();
    std::optional<LevelWon> ActOnBoard(TPlaying& board);
    void Play(TPlaying& board);
    void Click(const TMenu& menu, const std::string& button);
    void Click(int x, int y, int button);
    void Key(int key);
    // Releases what the last pass pressed; false when nothing was held.
    bool ReleaseHeld();

    // Where the player stands with the current board.
    enum class Step { Play, Replay, Results, NextLevel };

    SoakGame& game_;
    solver::LevelBot bot_{solver::LevelBot::Goal::Clear};
    Step step_ = Step::Play;
    int passesSinceClick_ = 0;
    int stillPasses_ = 0; // passes since the marble mass last moved
    std::optional<solver::LevelBot::Choice> afterSwap_;
    int heldButton_ = 0; // pressed in the last pass, released in this one
    int heldKey_ = 0;
    int heldModifier_ = 0;
    bool named_ = false;
    int deadlocks_ = 0;
};

} // namespace soak
