#pragma once

#include "common/game_values.hpp"
#include "gfx/sound_play.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A fresh game object at speed 1.0 with whole ticks; the game, Delta and the fade hook are put back after.
class GameFixture : public testing::Test {
protected:
    GameFixture() {
        SetGame(std::make_shared<TVantorelGame>());
        Delta = 1.0f;
        ScreenFadeVolumeHook = nullptr;
    }
    ~GameFixture() override {
        SetGame(savedGame_);
        Delta = savedDelta_;
        ScreenFadeVolumeHook = savedHook_;
    }

private:
    const std::shared_ptr<TVantorelGame> savedGame_ = Game;
    const float savedDelta_ = Delta;
    const std::function<float()> savedHook_ = ScreenFadeVolumeHook;
};
