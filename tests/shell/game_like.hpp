#pragma once

#include "shell/game.hpp"
#include "support/fake_game_host.hpp"

// Gives the game object the fake game's folders, player and sound settings, so that a fixture made for the
// layers below the shell can run the shell's game object in the same world.
inline void TakeOverFakeWorld(TGame& game, const FakeGameHost& fake) {
    game.DataPrefix = fake.DataPrefix;
    game.ImagePath = fake.ImagePath;
    game.MenuPath = fake.MenuPath;
    game.SoundPath = fake.SoundPath;
    game.TextPath = fake.TextPath;
    game.SubPath = fake.SubPath;
    game.ProfilePath = fake.ProfilePath;
    game.ProfileName = fake.ProfileName;
    game.Sound = fake.Sound;
    game.SoundVolume = fake.SoundVolume;
    game.Channels = fake.Channels;
    game.IgnoreEscapeKey = fake.IgnoreEscapeKey;
    game.BlockKeys = fake.BlockKeys;
}
