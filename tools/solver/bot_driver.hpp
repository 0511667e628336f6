#pragma once

#include "solver/level_bot.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

class TPlaying;

namespace solver {

// Plays a board through its input as the game's loop would run it: before each logic tick the pointer and
// the buttons are set, the game's clock moves on by one tick, and after every third tick a frame is drawn,
// the pass in which the board counts its shown marbles. The marble is shot only when it is ready, the
// cannon allows a new one and the marble mass has stood still over a drawn frame, so that the forecast
// sees the mass where the shot will meet it.
class BotDriver {
public:
    using Chooser = std::function<std::optional<LevelBot::Choice>(TPlaying&)>;

    static constexpr int kTickMs = 5; // 200 logic ticks a second
    static constexpr int kTicksPerFrame = 3;

    // Each aim shot is moved by an error of up to noiseDegrees either way, uniformly, drawn from a
    // generator of its own seeded with noiseSeed, so that the game's random numbers stay the level's.
    BotDriver(TPlaying& board, Chooser chooser, double noiseDegrees = 0.0, std::uint32_t noiseSeed = 0);
    ~BotDriver();
    BotDriver(const BotDriver&) = delete;
    BotDriver& operator=(const BotDriver&) = delete;

    void Tick();

    int Ticks() const { return ticks_; }
    int Shots() const { return shots_; }
    // Logic ticks since the last shot, or since the start.
    int TicksWithoutShot() const { return ticksWithoutShot_; }
    // Shots whose aim the cannon did not take from the pointer.
    int Misaimed() const { return misaimed_; }

private:
    // Sets the input for a shot or a swap; the aim the shot is meant to have.
    std::optional<int> Act();
    int Noisy(int aim);

    TPlaying& board_;
    Chooser chooser_;
    double noiseDegrees_;
    std::mt19937 noise_;
    std::uint32_t clockMs_ = 100000;
    int ticks_ = 0;
    int shots_ = 0;
    int ticksWithoutShot_ = 0;
    int stillTicks_ = 0;
    int misaimed_ = 0;
    std::optional<LevelBot::Choice> afterSwap_; // the shot for the marble a swap made ready
};

// Whether the cannon would shoot its marble on a click now.
bool ReadyToShoot(const TPlaying& board);

} // namespace solver
