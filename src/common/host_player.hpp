#pragma once

#include <string>

// The current player as the running game keeps them: name, settings and the level being played.
class THostPlayer {
public:
    virtual ~THostPlayer() = default;

    // The current player's name as the settings file keeps it; "" when none was chosen.
    virtual std::string& PlayerName() = 0;
    // Writes the settings file; with markChanged not 0 also the settings-changed marker.
    virtual int SaveSettings(int markChanged) = 0;
    // The path of the level file being played; the level selection and the end menu set it.
    virtual std::string& CurrentLevelPath() = 0;
    // Whether the colour-blind marble pictures are chosen.
    virtual int ColorBlindMarbles() const = 0;
    // The amount of particle effects in percent.
    virtual int ParticleAmount() const = 0;
};

// The running game's player; null before start-up makes the game object.
THostPlayer* HostPlayer();
