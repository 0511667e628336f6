/*
 * Ticks the driver until the run has an outcome, then gathers its figures and formats them as one
 * line.
 */
#include "solver/seed_run.hpp"

#include "common/numbers.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "solver/bot_driver.hpp"

#include <cstdio>

namespace solver {

namespace {

std::optional<Outcome> Ended(const TPlaying& board, const BotDriver& driver, const int shotCap) {
    // Deadlock is tested first, as every other state but playing counts as a win.
    if (board.state == TPlaying::GAME_STATE_DEADLOCK) {
        return Outcome::Deadlock;
    }
    if (board.state != TPlaying::GAME_STATE_PLAYING) {
        return Outcome::Won;
    }
    // Measured in game time, not real time: 2000 ticks without a shot are 10000 ms.
    if (driver.TicksWithoutShot() * BotDriver::kTickMs >= kStuckMs) {
        return Outcome::Stuck;
    }
    // Waiting until the next marble is ready lets the last shot play out before the cap ends the
    // run.
    if (driver.Shots() >= shotCap && ReadyToShoot(board)) {
        return Outcome::ShotCap;
    }
    return std::nullopt;
}

const char* OutcomeName(const Outcome outcome) {
    switch (outcome) {
    case Outcome::Won:
        return "won";
    case Outcome::Deadlock:
        return "deadlock";
    case Outcome::Stuck:
        return "stuck";
    default:
        return "shot cap";
    }
}

} // namespace

RunResult PlayToEnd(TPlaying& board, BotDriver& driver, const int shotCap) {
    std::optional<Outcome> outcome;
    while (!(outcome = Ended(board, driver, shotCap))) {
        driver.Tick();
    }
    return {*outcome, driver.Shots(), board.stats->timeMillisecs, ccTrunc(board.stats->FinishedScore())};
}

std::string ResultLine(const int seed, const RunResult& result) {
    // A time of 83460 ms is written as 83.5.
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", double(result.timeMs) / 1000.0);
    return "seed " + std::to_string(seed) + ": " + OutcomeName(result.outcome) + ", shots " +
           std::to_string(result.shots) + ", time " + time + " s, score " + std::to_string(result.score);
}

} // namespace solver
