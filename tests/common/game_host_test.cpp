#include "common/game_host.hpp"

#include "support/fake_game_host.hpp"

#include <gtest/gtest.h>

namespace {

// Each facet is null before a game runs, so the helpers that work without one can tell.
TEST(GameHost, NoFacetBeforeAGameRuns) {
    SetGameHost(nullptr);
    EXPECT_EQ(HostTiming(), nullptr);
    EXPECT_EQ(HostSound(), nullptr);
    EXPECT_EQ(HostInput(), nullptr);
    EXPECT_EQ(HostDisplay(), nullptr);
    EXPECT_EQ(HostFolders(), nullptr);
    EXPECT_EQ(HostPlayer(), nullptr);
}

// Each facet reaches the one running game, and no game runs after it has gone.
TEST(GameHost, EveryFacetIsTheRunningGame) {
    {
        const HostedFake hosted;
        FakeGameHost& fake = *hosted.host;
        fake.CurrentSpeed = 2.0f;
        fake.SoundVolume = 40;
        fake.FullScreen = 0;
        fake.ImagePath = "images/";
        fake.CurrentLevel = "levels/005.ini";

        EXPECT_FLOAT_EQ(HostTiming()->CalcAnimLength(100), 10.0f);
        EXPECT_EQ(HostSound()->EffectsVolume(), 40);
        EXPECT_EQ(HostInput()->MouseRecord(), fake.Mouse.get());
        EXPECT_EQ(HostDisplay()->IsFullScreen(), 0);
        EXPECT_EQ(HostFolders()->ImageFolder(), "images/");
        EXPECT_EQ(HostPlayer()->CurrentLevelPath(), "levels/005.ini");
    }
    EXPECT_EQ(GameHost(), nullptr);
    EXPECT_EQ(HostTiming(), nullptr);
}

} // namespace
