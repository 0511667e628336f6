#pragma once

#include "platform/events.hpp"

#include <cstdint>
#include <deque>
#include <string>

namespace soak {

// Thrown where the game would end the process: the status it ends with, and the last alert it showed.
struct GameEnded {
    int status;
    std::string alert;
};

// The real game, started in this process as the program starts it, on a display that shows nothing and
// with its clock and its input in the soak's hands: each pass of its loop is 15 ms of game time, however
// long it takes, and its events are the ones sent to it.
class SoakGame {
public:
    static constexpr std::uint32_t kPassMs = 15; // three logic ticks a pass

    // Starts the game whose data lie in `gameFolder` (absolute), keeping the player's files below
    // `userFolder`. Throws GameEnded when the start fails.
    SoakGame(const std::string& gameFolder, const std::string& userFolder);
    SoakGame(const SoakGame&) = delete;
    SoakGame& operator=(const SoakGame&) = delete;
    ~SoakGame();

    // One pass of the game's loop: the events sent since the last pass, the logic ticks, a frame. Throws
    // GameEnded when the game ends.
    void Pass();
    void Send(const platform::Event& event);
    // Game time since the start.
    std::uint32_t Millisecs() const { return clockMs_ - kStartMs; }

private:
    static constexpr std::uint32_t kStartMs = 100000;

    std::deque<platform::Event> events_;
    std::uint32_t clockMs_ = kStartMs;
    bool starting_ = true;
    std::string alert_;
};

} // namespace soak
