/*
 * Joins the layers below the shell to a test's plain FakeGameHost fields through the TGameHost
 * interface. Calls that ask for something read a field at the moment of the call, so a value the
 * test sets later counts from the next call on; calls that would act append to a list or raise a
 * counter. The adapter and HostedFake share one fake, so both sides see the same values.
 * HostedFake installs the adapter when made and takes it away when it goes.
 */
#include "support/fake_game_host.hpp"

#include "common/game_host.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "resources/game_image.hpp"

namespace {

// The running game that answers from a test's fake and notes there what would reach the shell.
class FakeHostGame final : public TGameHost {
public:
    explicit FakeHostGame(std::shared_ptr<FakeGameHost> fake) : fake_(std::move(fake)) {}

    // Turns milliseconds into a length in logic ticks, shortened by the speed: 100 ms at 5 ms a
    // tick is 20 at speed 1 and 10 at speed 2.
    float CalcAnimLength(const int ms) const override {
        return float(ms) / fake_->TickMs / fake_->CurrentSpeed;
    }
    float CalcAnimLengthFromFloat(const float ms) const override {
        return ms / fake_->TickMs / fake_->CurrentSpeed;
    }
    void ResetLogicScheduler() override { ++fake_->schedulerResets; }

    // Notes the sound, then plays it at the sound-effects volume times its own, unless sound is off.
    int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                      const float pan) override {
        // Noted before the checks below, so a test also finds sounds played while sound is off or
        // without a channel. The raw channel pointer is for comparing only and does not keep the
        // channel alive.
        fake_->played.push_back({sound.name, channel.get()});
        if (fake_->Sound == 0 || !channel || !sound.sound) {
            return 0;
        }
        channel->Cue(*sound.sound);
        // SoundVolume is a percentage: 50 with a sound's own volume of 0.8 gives 0.4. Resume comes
        // last, after the volume, pan and rate are set.
        channel->SetVolume(float(fake_->SoundVolume) / 100.0f * sound.volume);
        channel->SetPan(pan);
        channel->SetRate(sound.pitch);
        channel->Resume();
        return 0;
    }
    // Notes the sound's name instead of playing it.
    int SoundPlayEffect(const TGameSound& sound) override {
        fake_->effects.push_back(sound.name);
        return 0;
    }
    TChannelArray* EffectChannels() override { return fake_->Channels.get(); }
    int EffectsVolume() const override { return fake_->SoundVolume; }

    TMouseRecord* MouseRecord() override { return fake_->Mouse.get(); }
    int PointerShown() const override { return fake_->MouseActive; }
    int ScreenFadeRunning() const override { return fake_->FadeActive; }
    // Handed out by reference, as are BlockKeys, ProfileName and CurrentLevel, so what the code
    // under test assigns lands in the fake's field.
    int& EscapeKeyIgnored() override { return fake_->IgnoreEscapeKey; }
    int& GlobalKeysBlocked() override { return fake_->BlockKeys; }

    int LoadPointer(const std::string& name) override {
        fake_->calls.push_back("pointer " + name);
        return 0;
    }
    int SpritePausedCreate(const std::shared_ptr<TGameImage>& image) override {
        // The image is dereferenced for its name, so it must not be null.
        fake_->calls.push_back("paused sprite " + image->name);
        return 0;
    }
    float ScrollOffsetX() const override { return fake_->ScrollX; }
    float ScrollOffsetY() const override { return fake_->ScrollY; }
    int IsFullScreen() const override { return fake_->FullScreen; }

    std::string DataFolder() const override { return fake_->DataPrefix; }
    std::string ImageFolder() const override { return fake_->ImagePath; }
    std::string MenuFolder() const override { return fake_->MenuPath; }
    std::string SoundFolder() const override { return fake_->SoundPath; }
    std::string TextFolder() const override { return fake_->TextPath; }
    std::string WritableFolder() const override { return fake_->SubPath; }
    std::string ProfileFolder() const override { return fake_->ProfilePath; }

    std::string& PlayerName() override { return fake_->ProfileName; }
    // Notes the player's name each save would write and whether it marks the settings changed.
    int SaveSettings(const int markChanged) override {
        // The name is copied into the entry, so a later change of ProfileName leaves the saves
        // already noted as they were.
        fake_->settingsSaves.emplace_back(fake_->ProfileName, markChanged);
        return 0;
    }
    std::string& CurrentLevelPath() override { return fake_->CurrentLevel; }
    int ColorBlindMarbles() const override { return fake_->ColorBlind; }
    int ParticleAmount() const override { return fake_->Particles; }

private:
    const std::shared_ptr<FakeGameHost> fake_;
};

} // namespace

HostedFake::HostedFake() {
    // The member host is made by its initializer before this body runs, so the adapter gets a
    // complete fake.
    SetGameHost(std::make_shared<FakeHostGame>(host));
}

HostedFake::~HostedFake() {
    // Clears the running game instead of bringing back an earlier one, so the lives of two
    // HostedFakes must not overlap.
    SetGameHost(nullptr);
}
