#pragma once

#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_like.hpp"
#include "shell/kept_game.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"

#include <memory>
#include <string>
#include <vector>

// A game object whose sounds are only noted, as the fake game notes them: the name and the channel given.
class SoundNotingGame : public TVantorelGame {
public:
    int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                      float) override {
        played.push_back({sound.name, channel.get()});
        return 0;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const FakeGameHost::Played& play : played) {
            names.push_back(play.name);
        }
        return names;
    }

    std::vector<FakeGameHost::Played> played;
};

// A widgets' fixture of the layers below run with the shell's game object in the fake game's world, for
// the screens: `game` is the game object, which notes its sounds, and the game that ran before comes back
// afterwards.
template <class Fixture> class ShellGameIn : public Fixture {
protected:
    ShellGameIn() {
        TakeOverFakeWorld(*game, *Fixture::game);
        SetGame(game);
    }

    // The game's pool of 16 sound channels, as start-up makes it.
    void MakeChannelPool() { game->Channels = TChannelArray::Create(16); }

    const KeptGame keptGame_;
    const std::shared_ptr<SoundNotingGame> game = std::make_shared<SoundNotingGame>();
};
