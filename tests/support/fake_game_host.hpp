#pragma once

#include "common/game_host.hpp"
#include "common/mouse_record.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "resources/game_image.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The running game as the layers below the shell see it, without the shell: folders, switches and volumes
// are plain fields a test sets, and what would reach the shell (sounds, pointer and pause pictures,
// settings saves, scheduler restarts) is noted for the test to read.
class FakeGameHost : public TGameHost {
public:
    // A sound played through the one road of named sounds: its name and the channel it was given.
    struct Played {
        std::string name;
        const platform::Channel* channel;
    };

    float CalcAnimLength(const int ms) const override { return float(ms) / TickMs / CurrentSpeed; }
    float CalcAnimLengthFromFloat(const float ms) const override { return ms / TickMs / CurrentSpeed; }

    // Notes the sound, then plays it at the sound-effects volume times its own, unless sound is off.
    int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                      const float pan) override {
        played.push_back({sound.name, channel.get()});
        if (Sound == 0 || !channel || !sound.sound) {
            return 0;
        }
        channel->Cue(*sound.sound);
        channel->SetVolume(float(SoundVolume) / 100.0f * sound.volume);
        channel->SetPan(pan);
        channel->SetRate(sound.pitch);
        channel->Resume();
        return 0;
    }
    // The names of the sounds played, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Played& play : played) {
            names.push_back(play.name);
        }
        return names;
    }

    TChannelArray* EffectChannels() override { return Channels.get(); }
    int EffectsVolume() const override { return SoundVolume; }
    int ParticleAmount() const override { return Particles; }

    TMouseRecord* MouseRecord() override { return Mouse.get(); }
    int PointerShown() const override { return MouseActive; }
    int ScreenFadeRunning() const override { return FadeActive; }
    int LoadPointer(const std::string& name) override {
        calls.push_back("pointer " + name);
        return 0;
    }
    int SpritePausedCreate(const std::shared_ptr<TGameImage>& image) override {
        calls.push_back("paused sprite " + image->name);
        return 0;
    }
    float ScrollOffsetX() const override { return ScrollX; }
    float ScrollOffsetY() const override { return ScrollY; }

    std::string DataFolder() const override { return DataPrefix; }
    std::string ImageFolder() const override { return ImagePath; }
    std::string MenuFolder() const override { return MenuPath; }
    std::string SoundFolder() const override { return SoundPath; }
    std::string TextFolder() const override { return TextPath; }
    std::string WritableFolder() const override { return SubPath; }
    int IsFullScreen() const override { return FullScreen; }

    int& EscapeKeyIgnored() override { return IgnoreEscapeKey; }
    int& GlobalKeysBlocked() override { return BlockKeys; }
    void ResetLogicScheduler() override { ++schedulerResets; }

    std::string ProfileFolder() const override { return ProfilePath; }
    std::string& PlayerName() override { return ProfileName; }
    // Notes the player's name each save would write and whether it marks the settings changed.
    int SaveSettings(const int markChanged) override {
        settingsSaves.emplace_back(ProfileName, markChanged);
        return 0;
    }
    // The player's name and the changed mark of the last settings save; ("", -1) before any.
    std::pair<std::string, int> LastSettingsSave() const {
        return settingsSaves.empty() ? std::pair<std::string, int>("", -1) : settingsSaves.back();
    }
    std::shared_ptr<TProfile>& FrameworkProfile() override { return CurrentProfile; }

    std::string& CurrentLevelPath() override { return CurrentLevel; }
    int ColorBlindMarbles() const override { return ColorBlind; }
    // Notes the sound's name instead of playing it.
    int SoundPlayEffect(const TGameSound& sound) override {
        effects.push_back(sound.name);
        return 0;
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
    std::shared_ptr<TProfile> CurrentProfile;
    std::string CurrentLevel;
    int ColorBlind = 0;

    std::vector<Played> played;
    std::vector<std::string> effects;
    std::vector<std::string> calls; // the pointer and pause pictures handed over, in order
    std::vector<std::pair<std::string, int>> settingsSaves;
    int schedulerResets = 0;
};

// Makes a fresh fake the running game for as long as it lives; no game runs after it.
class HostedFake {
public:
    HostedFake() { SetGameHost(host); }
    ~HostedFake() { SetGameHost(nullptr); }
    HostedFake(const HostedFake&) = delete;
    HostedFake& operator=(const HostedFake&) = delete;

    const std::shared_ptr<FakeGameHost> host = std::make_shared<FakeGameHost>();
};
