#pragma once

#include "shell/game.hpp"
#include "support/fake_game_host.hpp"

// Gives the game object the fake game's folders, player and sound settings, so that a fixture made for the
// layers below the shell can run the shell's game object in the same world.
inline void TakeOverFakeWorld(TGame& game, const FakeGameHost& fake) {
    game.Folders.DataPrefix = fake.DataPrefix;
    game.Folders.ImagePath = fake.ImagePath;
    game.Folders.MenuPath = fake.MenuPath;
    game.Folders.SoundPath = fake.SoundPath;
    game.Folders.TextPath = fake.TextPath;
    game.Folders.SubPath = fake.SubPath;
    game.Folders.ProfilePath = fake.ProfilePath;
    game.Settings.ProfileName = fake.ProfileName;
    game.Audio.Sound = fake.Sound;
    game.Audio.SoundVolume = fake.SoundVolume;
    game.Audio.Channels = fake.Channels;
    game.Keys.IgnoreEscapeKey = fake.IgnoreEscapeKey;
    game.Keys.BlockKeys = fake.BlockKeys;
}
