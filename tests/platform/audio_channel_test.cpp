/*
 * A recording output stands in for the sound device, so the tests can see what a Channel passes
 * on. A channel claims a voice when a sound is cued, and Resume starts it. Volume, pan and rate go
 * through the channel's limits to the voice and are kept for the next sound. The last test repeats
 * the calls on the silent output, where nothing plays.
 */
#include "platform/audio_channel.hpp"

#include "platform/audio_decode.hpp"
#include "platform/audio_null.hpp"
#include "platform/audio_sound.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using platform::AudioBackend;
using platform::AudioBuffer;
using platform::Channel;
using platform::Sound;
using platform::SoundData;
using platform::VoiceHandle;
using platform::VoiceState;

namespace {

// Comparisons with NaN are false, so a limit written with plain less-than tests can let it
// through; the clamp cases below give it a fixed result.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// An output with one voice that records every value handed to it.
class RecordingBackend final : public AudioBackend {
public:
    std::shared_ptr<AudioBuffer> CreateBuffer(const SoundData&) override {
        return std::make_shared<AudioBuffer>();
    }
    // The single voice is handed out again under a new generation number, which makes handles from
    // earlier claims stale.
    VoiceHandle Claim(const std::shared_ptr<AudioBuffer>&, bool) override {
        state = VoiceState::Cued;
        return {0, ++generation};
    }
    // A release does not change the generation, so releasing the same live handle twice would
    // count twice. A stale handle is ignored.
    void Release(VoiceHandle voice) override {
        if (Live(voice)) {
            state = VoiceState::None;
            ++releases;
        }
    }
    void Play(VoiceHandle voice) override {
        if (Live(voice)) {
            state = VoiceState::Playing;
        }
    }
    void Pause(VoiceHandle voice) override {
        if (Live(voice)) {
            state = VoiceState::Paused;
        }
    }
    VoiceState State(VoiceHandle voice) const override { return Live(voice) ? state : VoiceState::None; }
    // The setters record without looking at the handle, so a value sent for a stale voice is
    // checked as well.
    void SetGain(VoiceHandle, float v) override { gains.push_back(v); }
    void SetPan(VoiceHandle, float v) override { pans.push_back(v); }
    void SetPitch(VoiceHandle, float v) override { pitches.push_back(v); }
    void Close() override {}

    // A handle is live if it is valid and comes from the latest claim; the state plays no part.
    bool Live(VoiceHandle voice) const { return voice.Valid() && voice.generation == generation; }

    VoiceState state = VoiceState::None;
    std::uint32_t generation = 0;
    int releases = 0;
    std::vector<float> gains, pans, pitches;
};

struct ClampCase {
    float asked;
    float kept;
};

} // namespace

TEST(Channel, ClampsVolumePanAndRateBeforeTheyReachTheOutput) {
    auto backend = std::make_shared<RecordingBackend>();
    Channel channel(backend);
    // Cueing comes first so that the channel holds a voice to which the settings below can be
    // passed on.
    channel.Cue(Sound(std::make_shared<AudioBuffer>(), false));

    // NaN becomes silence, the lower limit. Pan and rate treat it the same way below, with -1 and
    // MIN_RATE.
    const ClampCase volumes[] = {{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NaN, 0.0f}, {Inf, 1.0f}};
    for (const ClampCase& c : volumes) {
        channel.SetVolume(c.asked);
        EXPECT_EQ(channel.Volume(), c.kept) << c.asked;
    }
    const ClampCase pans[] = {{-0.25f, -0.25f}, {5.0f, 1.0f}, {-5.0f, -1.0f}, {NaN, -1.0f}};
    for (const ClampCase& c : pans) {
        channel.SetPan(c.asked);
        EXPECT_EQ(channel.Pan(), c.kept) << c.asked;
    }
    const ClampCase rates[] = {{2.0f, 2.0f},
                               {0.0f, Channel::MIN_RATE},
                               {-3.0f, Channel::MIN_RATE},
                               {NaN, Channel::MIN_RATE},
                               {1000.0f, Channel::MAX_RATE},
                               {-Inf, Channel::MIN_RATE}};
    for (const ClampCase& c : rates) {
        channel.SetRate(c.asked);
        EXPECT_EQ(channel.Rate(), c.kept) << c.asked;
    }

    // The checks above cover what the channel reports; these loops cover what the output received,
    // including values sent while cueing. NaN would fail them too, since it satisfies neither
    // comparison.
    for (const float g : backend->gains) {
        EXPECT_TRUE(g >= 0.0f && g <= 1.0f) << g;
    }
    for (const float p : backend->pans) {
        EXPECT_TRUE(p >= -1.0f && p <= 1.0f) << p;
    }
    for (const float r : backend->pitches) {
        EXPECT_TRUE(r >= Channel::MIN_RATE && r <= Channel::MAX_RATE) << r;
    }
}

TEST(Channel, CarriesItsSettingsToTheNextSound) {
    auto backend = std::make_shared<RecordingBackend>();
    Channel channel(backend);
    channel.SetVolume(0.3f);
    channel.SetPan(-0.5f);
    channel.SetRate(1.5f);
    channel.Cue(Sound(std::make_shared<AudioBuffer>(), false));
    // The settings were made before any sound was cued, so the last recorded values show that Cue
    // applies them to the newly claimed voice.
    EXPECT_EQ(backend->gains.back(), 0.3f);
    EXPECT_EQ(backend->pans.back(), -0.5f);
    EXPECT_EQ(backend->pitches.back(), 1.5f);
}

TEST(Channel, StopIsFinal) {
    auto backend = std::make_shared<RecordingBackend>();
    Channel channel(backend);
    const Sound sound(std::make_shared<AudioBuffer>(), true);
    channel.Cue(sound);
    channel.Resume();
    ASSERT_TRUE(channel.Playing());
    channel.Stop();
    EXPECT_FALSE(channel.Playing());
    // Cueing again after Stop must have no effect. The first Cue raised the generation to 1, and
    // another claim would make it 2.
    channel.Cue(sound);
    channel.Resume();
    EXPECT_FALSE(channel.Playing());
    EXPECT_EQ(backend->generation, 1u) << "a stopped channel claims no voice";
}

TEST(Channel, DroppedWhilePlayingLetsTheSoundPlayOn) {
    auto backend = std::make_shared<RecordingBackend>();
    const Sound sound(std::make_shared<AudioBuffer>(), false);
    {
        Channel playing(backend);
        playing.Cue(sound);
        playing.Resume();
    }
    // The channel went out of scope while playing and must leave its voice alone, so a short
    // effect does not need an owner until it ends.
    EXPECT_EQ(backend->releases, 0);
    {
        // This voice was cued but not started, so nothing would ever be heard from it and the
        // channel has to give it back. Its claim made the first handle stale, so the one release
        // counted is its own.
        Channel cuedOnly(backend);
        cuedOnly.Cue(sound);
    }
    EXPECT_EQ(backend->releases, 1);
}

TEST(Channel, OnTheSilentOutputTakesEveryCallAndNeverPlays) {
    auto backend = std::make_shared<platform::NullAudioBackend>();
    const Sound sound(backend->CreateBuffer(SoundData{}), true);
    // Even the silent output must hand out a real buffer, so that sounds made for it do not look
    // like failed loads.
    ASSERT_TRUE(sound.Buffer());
    Channel channel(backend);
    channel.Cue(sound);
    channel.SetVolume(0.5f);
    channel.SetPan(1.0f);
    channel.SetRate(0.0f);
    channel.Resume();
    EXPECT_FALSE(channel.Playing());
    channel.Pause();
    channel.Resume();
    EXPECT_FALSE(channel.Playing());
    channel.Stop();
    EXPECT_FALSE(channel.Playing());
}
