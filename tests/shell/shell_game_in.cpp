/*
 * Builds a game object that notes requested sounds instead of playing them and places it in the
 * fake host's world.
 */
#include "shell/shell_game_in.hpp"

#include "gfx/game_sound.hpp"
#include "shell/game_like.hpp"
#include "shell/vantorel_game.hpp"

namespace {

// A game object whose sounds are only noted.
class SoundNotingGame : public TVantorelGame {
public:
    // Keeps only a reference, so `noted` must outlive the game object.
    explicit SoundNotingGame(NotedSounds& noted) : noted_(noted) {}

    int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                      float) override {
        // The raw pointer identifies the channel without keeping it alive.
        noted_.played.push_back({sound.name, channel.get()});
        return 0;
    }

private:
    NotedSounds& noted_;
};

} // namespace

std::shared_ptr<TVantorelGame> MakeSoundNotingGame(NotedSounds& noted, const FakeGameHost& world) {
    const std::shared_ptr<TVantorelGame> game = std::make_shared<SoundNotingGame>(noted);
    TakeOverFakeWorld(*game, world);
    return game;
}
