#pragma once

#include "gfx/channel_array.hpp"
#include "shell/game_audio.hpp"
#include "shell/game_instance.hpp"
#include "shell/kept_game.hpp"
#include "shell/vantorel_game.hpp"
#include "support/fake_game_host.hpp"

#include <memory>
#include <string>
#include <vector>

// The sounds a sound-noting game object was asked to play, as the fake game notes them: the name and the
// channel given.
struct NotedSounds {
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const FakeGameHost::Played& play : played) {
            names.push_back(play.name);
        }
        return names;
    }

    std::vector<FakeGameHost::Played> played;
};

// A plain game object in the fake game's world whose sounds are only noted in `noted`.
std::shared_ptr<TVantorelGame> MakeSoundNotingGame(NotedSounds& noted, const FakeGameHost& world);

// A widgets' fixture of the layers below run with the shell's game object in the fake game's world, for
// the screens: `game` is the game object, which notes its sounds in `noted`, and the game that ran before
// comes back afterwards.
template <class Fixture> class ShellGameIn : public Fixture {
protected:
    ShellGameIn() { SetGame(game); }

    // The game's pool of 16 sound channels, as start-up makes it.
    void MakeChannelPool() { Game->Audio.Channels = TChannelArray::Create(16); }

    const KeptGame keptGame_;
    NotedSounds noted;
    const std::shared_ptr<TVantorelGame> game = MakeSoundNotingGame(noted, *Fixture::game);
};
