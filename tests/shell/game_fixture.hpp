#pragma once

#include "common/tick_delta.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

#include <memory>

// A fresh game object at speed 1.0 with whole ticks; the game and Delta are put back after.
class GameFixture : public testing::Test {
protected:
    GameFixture() {
        SetGame(std::make_shared<TVantorelGame>());
        Delta() = 1.0f;
    }
    ~GameFixture() override {
        SetGame(savedGame_);
        Delta() = savedDelta_;
    }

private:
    const std::shared_ptr<TVantorelGame> savedGame_ = Game;
    const float savedDelta_ = Delta();
};
