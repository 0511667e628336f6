/*
 * Sends an effect's name to the installed sink, or else plays the bank's sound through the game;
 * without a bank or a game, nothing plays.
 */
#include "play/play_sound.hpp"

#include "common/game_host.hpp"
#include "resources/sound_bank.hpp"

#include <utility>

namespace {

TPlaySoundSink& Sink() {
    // Created on first use, then shared by both functions.
    static TPlaySoundSink sink;
    return sink;
}

} // namespace

int vlPlaySound(const std::string& name) {
    if (Sink()) {
        Sink()(name);
        return 0;
    }
    const std::shared_ptr<TGameSound> sound = sounds ? sounds->Find(name) : nullptr;
    if (sound && GameHost()) {
        GameHost()->PlaySoundEffect(sound->sound);
    }
    return 0;
}

TPlaySoundSink vlSetPlaySoundSink(TPlaySoundSink sink) {
    return std::exchange(Sink(), std::move(sink));
}
