#pragma once

#include "solver/level_bot.hpp"
#include "solver/seed_run.hpp"

#include <string>

namespace solver {

// The game as the solver plays it, set up from a game folder: its tuning values and its pictures, no
// window, no sound, fatal errors raised as exceptions, and no player, so no result is ever written.
class HeadlessGame {
public:
    // Throws std::runtime_error when the folder holds no complete tuning file or picture catalogue.
    explicit HeadlessGame(const std::string& gameFolder);

    // Why the game refuses the level file; empty when it can be played.
    std::string Refusal(const std::string& levelFile) const;

    // Plays the level from its start with the game's random numbers seeded with `seed` (they deal the
    // marbles' colours); the aim noise is drawn from the same seed.
    RunResult Play(const std::string& levelFile, int seed, double noiseDegrees,
                   LevelBot::Goal goal = LevelBot::Goal::Clear) const;
};

} // namespace solver
