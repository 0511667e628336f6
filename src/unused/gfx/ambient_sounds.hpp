#pragma once

#include <array>
#include <memory>
#include <string>

class TGameSound;

// Background atmosphere: at the end of every period, by chance, one of a small set of sounds plays on the
// game's channel pool.
class TAmbientSounds {
public:
    static constexpr int MAX_SOUNDS = 20;

    virtual ~TAmbientSounds() = default;

    // Stores the sound; once MAX_SOUNDS are stored, further ones are left out.
    virtual int AddSound(std::shared_ptr<TGameSound> sound);
    // Loads prefix + n + suffix for n from 0 to count - 1.
    virtual int Fill(const std::string& prefix, int count, const std::string& suffix);
    // A period of `ms` milliseconds in whole ticks, after each of which a sound plays `chance` percent of
    // the time.
    virtual int Init(int ms, int chance);
    // Drops every stored sound.
    virtual int Kill();
    // One logic tick.
    virtual int Manage();

    int Chance = 0;            // percent
    float SoundCounter = 0.0f; // ticks to the end of the period
    int SoundCounterMax = 0;   // the period in ticks
    std::array<std::shared_ptr<TGameSound>, MAX_SOUNDS> Sounds;
    int TotalSounds = 0;
};
