#pragma once

#include "shell/game_instance.hpp"

#include <memory>

// Puts the game object that ran when it was made back when it goes, so that a test that makes its own
// game leaves none behind.
class KeptGame {
public:
    KeptGame() = default;
    ~KeptGame() { SetGame(saved_); }
    KeptGame(const KeptGame&) = delete;
    KeptGame& operator=(const KeptGame&) = delete;

private:
    const std::shared_ptr<TVantorelGame> saved_ = Game;
};
