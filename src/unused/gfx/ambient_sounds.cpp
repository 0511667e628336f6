/*
 * Counts a period down by each tick's Delta and, when it ends, rolls the chance and picks a random
 * stored sound for the host's effect channels. Init sets the period and the chance, AddSound or
 * Fill supplies the sounds, and Manage then has to run once per logic tick.
 */
#include "unused/gfx/ambient_sounds.hpp"

#include "common/host_sound.hpp"
#include "common/host_timing.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "platform/random.hpp"

int TAmbientSounds::AddSound(std::shared_ptr<TGameSound> sound) {
    if (TotalSounds >= MAX_SOUNDS) {
        return 0;
    }
    Sounds[std::size_t(TotalSounds)] = std::move(sound);
    ++TotalSounds;
    return 0;
}

int TAmbientSounds::Fill(const std::string& prefix, const int count, const std::string& suffix) {
    for (int n = 0; n < count; ++n) {
        AddSound(TGameSound::Create(prefix + std::to_string(n) + suffix, 0));
    }
    return 0;
}

int TAmbientSounds::Init(const int ms, const int chance) {
    SoundCounterMax = ccTrunc(HostTiming()->CalcAnimLength(ms));
    SoundCounter = float(SoundCounterMax);
    Chance = chance;
    return 0;
}

int TAmbientSounds::Kill() {
    Sounds.fill(nullptr);
    TotalSounds = 0;
    return 0;
}

int TAmbientSounds::Manage() {
    SoundCounter -= Delta();
    if (SoundCounter > 0.0f) {
        return 0;
    }
    // Adding the period, not assigning it, carries the overshoot over: with a period of 100 and
    // the counter at -0.5, the next one starts at 99.5.
    SoundCounter += float(SoundCounterMax);
    auto& random = platform::GameRandom();
    // The roll runs from 1 to 100, so a chance of 0 never passes and 100 passes each time. Testing
    // for an empty set here keeps the index range below valid.
    if (random.Int(1, 100) > Chance || TotalSounds == 0 || !HostSound()->EffectChannels()) {
        return 0;
    }
    const auto& sound = Sounds[std::size_t(random.Int(0, TotalSounds - 1))];
    if (sound) {
        HostSound()->EffectChannels()->PlayGameSound(*sound, nullptr, 1.0f, 0.0f);
    }
    return 0;
}
