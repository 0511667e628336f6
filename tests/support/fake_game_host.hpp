#pragma once

#include "common/mouse_record.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TChannelArray;

namespace platform {
class Channel;
} // namespace platform

// The running game as the layers below the shell see it, without the shell: folders, switches and volumes
// are plain fields a test sets, and what would reach the shell (sounds, pointer and pause pictures,
// settings saves, scheduler restarts) is noted for the test to read. HostedFake makes it the running game.
struct FakeGameHost {
    // A sound played through the one road of named sounds: its name and the channel it was given.
    struct Played {
        std::string name;
        const platform::Channel* channel;
    };

    // The names of the sounds played, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Played& play : played) {
            names.push_back(play.name);
        }
        return names;
    }
    // The player's name and the changed mark of the last settings save; ("", -1) before any.
    std::pair<std::string, int> LastSettingsSave() const {
        return settingsSaves.empty() ? std::pair<std::string, int>("", -1) : settingsSaves.back();
    }

    float TickMs = 5.0f; // milliseconds of one logic tick, as at the game's 200 ticks a second
    float CurrentSpeed = 1.0f;
    int Sound = 1;
    int SoundVolume = 100;
    int Particles = 80;
    std::shared_ptr<TChannelArray> Channels;
    std::shared_ptr<TMouseRecord> Mouse = std::make_shared<TMouseRecord>();
    int MouseActive = 1;
    int FadeActive = 0;
    float ScrollX = 0.0f;
    float ScrollY = 0.0f;
    std::string DataPrefix;
    std::string ImagePath;
    std::string MenuPath;
    std::string SoundPath;
    std::string TextPath;
    std::string SubPath;
    int FullScreen = 1;
    int IgnoreEscapeKey = 0;
    int BlockKeys = 0;
    std::string ProfilePath;
    std::string ProfileName;
    std::string CurrentLevel;
    int ColorBlind = 0;

    std::vector<Played> played;
    std::vector<std::string> effects; // the sounds played once at the effects volume, noted only
    std::vector<std::string> calls;   // the pointer and pause pictures handed over, in order
    std::vector<std::pair<std::string, int>> settingsSaves; // each save's player name and changed mark
    int schedulerResets = 0;
};

// Makes a fresh fake the running game for as long as it lives; no game runs after it.
class HostedFake {
public:
    HostedFake();
    ~HostedFake();
    HostedFake(const HostedFake&) = delete;
    HostedFake& operator=(const HostedFake&) = delete;

    const std::shared_ptr<FakeGameHost> host = std::make_shared<FakeGameHost>();
};
