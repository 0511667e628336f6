#pragma once

#include "common/tick_delta.hpp"
#include "support/fake_game_host.hpp"

#include <gtest/gtest.h>

#include <memory>

// A fresh fake game at speed 1.0 with whole ticks; no game runs and Delta is put back after.
class HostFixture : public testing::Test {
protected:
    HostFixture() { Delta() = 1.0f; }
    ~HostFixture() override { Delta() = savedDelta_; }

    HostedFake hosted;
    FakeGameHost* const gameHost = hosted.host.get();

private:
    const float savedDelta_ = Delta();
};
