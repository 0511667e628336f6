#pragma once

#include <string>

class TPlaying;

namespace solver {

class BotDriver;

// How a run of one level ended.
enum class Outcome { Won, Deadlock, Stuck, ShotCap };

struct RunResult {
    Outcome outcome = Outcome::Stuck;
    int shots = 0;
    int timeMs = 0; // the level's own timer
    int score = 0;  // as the level end records it
};

// A player is stuck when no shot has been possible for this long in game time without the level ending.
inline constexpr int kStuckMs = 10000;
// The shot cap, per marble the level starts with: a level is won with well under one shot a marble, so a
// run that needs this many is lost whatever it would still do.
inline constexpr int kShotCapPerMarble = 3;

// Plays the board from where it stands until the level is won or deadlocked, the player is stuck, or the
// ready marble would be the shot past the cap.
RunResult PlayToEnd(TPlaying& board, BotDriver& driver, int shotCap);

// "seed S: won, shots N, time T s, score P"
std::string ResultLine(int seed, const RunResult& result);

} // namespace solver
