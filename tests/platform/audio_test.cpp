/*
 * Exercises the audio layer through its public calls, mostly on OpenAL Soft and in two tests on an
 * output that merely counts. The usual path is to load bytes or a file into a sound, cue it on a
 * channel, which leaves it paused, then resume, pause or stop the channel and ask whether it
 * plays. Mixing and feeding happen in their own time, so the tests poll with a time limit for what
 * these bring about. The selected output is state shared by the whole process: the fixture resets
 * it around each test, and the named driver has to be enabled before it can be selected.
 */
#include "platform/audio.hpp"

#include "platform/audio_decode.hpp"
#include "platform/audio_openal.hpp"
#include "platform/audio_openal_feed.hpp"
#include "platform/audio_test_long_tone.hpp"
#include "platform/audio_test_tones.hpp"
#include "platform/audio_test_wav.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <thread>

using audio_test::MakeWav;
using audio_test::MonoOgg;
using audio_test::StereoOgg;
using platform::AllocChannel;
using platform::Channel;
using platform::CueSound;
using platform::LoadSound;
using platform::LoadSoundFromMemory;
using platform::SOUND_LOOP;

namespace {

// Waits for a condition that the mixer brings about in its own time; false after a generous bound.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is asked before the clock, so one that already holds returns at once, and a
    // thread that wakes up late still gets a last look before the wait counts as failed.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::vector<std::uint8_t> ShortWav() {
    // The defaults of WavSpec supply the rest, 8000 mono frames a second, so 400 frames last 400 /
    // 8000 s.
    return MakeWav({.frames = 400});
} // 50 ms

std::vector<std::uint8_t> BlipWav() {
    return MakeWav({.frames = 8});
} // 1 ms

// True once the feeder has refilled as many buffers as `queues` whole queues hold: between them, the
// output's streamed voices have played that far and been fed on from their sounds.
bool RefillsQueues(const platform::OpenALBackend& output, const int queues) {
    // The total of the output is compared, not its growth since this call, so the answer means
    // something only on an output that has not yet refilled that many. The count is widened before
    // the multiplication to match Refilled().
    const auto buffers = std::uint64_t(queues) * platform::OpenALFeed::BUFFERS;
    return Eventually([&] { return output.Refilled() >= buffers; });
}

std::vector<std::uint8_t> LongOgg() {
    return {std::begin(audio_test::kLongToneOgg), std::end(audio_test::kLongToneOgg)};
}

// An output that only counts how the layer hands it sounds: whole, or to stream.
class CountingOutput final : public platform::AudioBackend {
public:
    // Returns an empty buffer, not null, because the tests expect the load itself to succeed.
    std::shared_ptr<platform::AudioBuffer> CreateBuffer(const platform::SoundData&) override {
        ++whole;
        return std::make_shared<platform::AudioBuffer>();
    }
    std::shared_ptr<platform::AudioBuffer> CreateStream(const platform::EncodedSound& sound) override {
        ++streamed;
        // Keeps the source of the latest stream only. Bytes() tells a sound held in memory from
        // one known by its path.
        streamedFrom = sound.Path();
        streamedHeldBytes = sound.Bytes() != nullptr;
        return std::make_shared<platform::AudioBuffer>();
    }
    // The empty handle and the None state below mean that nothing ever plays here, so this output
    // suits tests of loading, not of playback.
    platform::VoiceHandle Claim(const std::shared_ptr<platform::AudioBuffer>&, bool) override { return {}; }
    void Release(platform::VoiceHandle) override {}
    void Play(platform::VoiceHandle) override {}
    void Pause(platform::VoiceHandle) override {}
    platform::VoiceState State(platform::VoiceHandle) const override { return platform::VoiceState::None; }
    void SetGain(platform::VoiceHandle, float) override {}
    void SetPan(platform::VoiceHandle, float) override {}
    void SetPitch(platform::VoiceHandle, float) override {}
    void Close() override {}

    int whole = 0;
    int streamed = 0;
    std::string streamedFrom;
    bool streamedHeldBytes = false;
};

// Each test starts with the layer as the program starts it and ends with the layer silent; OpenAL Soft
// plays into its null device, never into sound hardware.
class Audio : public testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, leaves a value already present in the environment alone. The
        // variable has to be set before a device is opened, since OpenAL Soft reads it when it
        // initialises.
        setenv("ALSOFT_DRIVERS", "null", 0);
        // The reset also has to forget drivers that an earlier test enabled: the first test
        // expects OpenAL to be refused until it enables it.
        platform::ResetAudioLayer();
    }
    void TearDown() override { platform::ResetAudioLayer(); }

    // A failed ASSERT leaves only the function it stands in, and that function must return void.
    // The calling test therefore goes on after a failure here.
    static void StartOpenAL() {
        platform::EnableOpenALDrivers();
        ASSERT_TRUE(platform::SetAudioDriver("OpenAL"));
    }
    // The OpenAL output as the driver starts it, held so that a test can watch its feeder.
    static std::shared_ptr<platform::OpenALBackend> StartOpenALOutput() {
        // Opens the output directly, without enabling or naming a driver. The result can be null,
        // which callers assert on before they use it.
        auto output = platform::OpenALBackend::Open();
        platform::SetAudioBackend(output);
        return output;
    }
};

} // namespace

TEST_F(Audio, StartsOnlyTheOpenALDriverOnceEnabled) {
    EXPECT_FALSE(platform::SetAudioDriver("OpenAL")) << "not enabled yet";
    platform::EnableOpenALDrivers();
    // Case does not matter but the whole name does, so "OpenAL Default" is refused. OpenAL comes
    // again at the end to show that the refusals before it do not block a later start.
    const std::pair<const char*, bool> cases[] = {
        {"OpenAL", true}, {"openal", true},          {"OPENAL", true}, {"FreeAudio", false},
        {"None", false},  {"OpenAL Default", false}, {"", false},      {"OpenAL", true},
    };
    for (const auto& [name, started] : cases) {
        EXPECT_EQ(platform::SetAudioDriver(name), started) << name;
    }
}

TEST_F(Audio, SilentLayerHandsOutSoundsAndChannelsThatDoNothing) {
    EXPECT_TRUE(platform::AudioSilent());
    const auto sounds = {LoadSoundFromMemory(ShortWav(), 0), LoadSoundFromMemory(MonoOgg(), SOUND_LOOP)};
    for (const auto& sound : sounds) {
        ASSERT_TRUE(sound);
        // Even without an output the channel is a real object, so callers can use it without
        // asking whether there is sound.
        auto channel = CueSound(*sound);
        ASSERT_TRUE(channel);
        channel->SetVolume(0.5f);
        channel->SetPan(-1.0f);
        channel->SetRate(2.0f);
        channel->Resume();
        EXPECT_FALSE(channel->Playing());
        channel->Pause();
        channel->Stop();
        channel->Resume();
        EXPECT_FALSE(channel->Playing());
    }
}

TEST_F(Audio, FailedDriverLeavesTheLayerSilent) {
    StartOpenAL();
    EXPECT_FALSE(platform::AudioSilent());
    // OpenAL was running up to here. A refused name does not fall back to it: the earlier output
    // is gone as well.
    EXPECT_FALSE(platform::SetAudioDriver("FreeAudio"));
    EXPECT_TRUE(platform::AudioSilent());
    const auto sound = LoadSoundFromMemory(ShortWav(), SOUND_LOOP);
    ASSERT_TRUE(sound);
    const auto channel = CueSound(*sound);
    channel->Resume();
    EXPECT_FALSE(channel->Playing());
}

TEST_F(Audio, MissingOrCorruptDataLoadsNoSoundOnEitherOutput) {
    auto corruptOgg = MonoOgg();
    corruptOgg.resize(200);
    // The silent pass has to come first, because StartOpenAL leaves its output selected for the
    // rest of the test. Both passes expect the same refusals, so bad data is noticed even when
    // nothing could be heard.
    for (const bool openAL : {false, true}) {
        if (openAL) {
            StartOpenAL();
        }
        EXPECT_FALSE(LoadSound("/nonexistent/folder/sound.wav", 0)) << openAL;
        EXPECT_FALSE(LoadSoundFromMemory(corruptOgg, 0)) << openAL;
        EXPECT_FALSE(LoadSoundFromMemory(std::vector<std::uint8_t>(100, 0xAB), 0)) << openAL;
    }
}

TEST_F(Audio, LoadsASoundFileFromAPath) {
    StartOpenAL();
    const TempFolder folder;
    // The length is passed explicitly because the encoded bytes may contain zeros, at which a view
    // made from a plain character pointer would end.
    folder.Write("tone.ogg", std::string_view(reinterpret_cast<const char*>(audio_test::kStereoToneOgg),
                                              sizeof audio_test::kStereoToneOgg));
    const auto sound = LoadSound(folder.Path("tone.ogg"), SOUND_LOOP);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->Loops());
}

TEST_F(Audio, PlayedShortSoundPlaysAndThenEnds) {
    StartOpenAL();
    for (const auto& bytes : {ShortWav(), MonoOgg(), StereoOgg()}) {
        const auto sound = LoadSoundFromMemory(bytes, 0);
        ASSERT_TRUE(sound);
        const auto channel = CueSound(*sound);
        EXPECT_FALSE(channel->Playing()) << "cued is not playing";
        channel->Resume();
        EXPECT_TRUE(channel->Playing());
        EXPECT_TRUE(Eventually([&] { return !channel->Playing(); }));
        // Resume continues a paused sound but does not rewind one that ran to its end.
        channel->Resume();
        EXPECT_FALSE(channel->Playing()) << "an ended sound does not start again";
    }
}

TEST_F(Audio, PauseHoldsAndResumeContinuesALoopingSound) {
    StartOpenAL();
    const auto sound = LoadSoundFromMemory(ShortWav(), SOUND_LOOP);
    ASSERT_TRUE(sound);
    // Twice as long and started after it: once this has ended, the looping sound has played past its end.
    const auto longer = LoadSoundFromMemory(MakeWav({.frames = 800}), 0);
    ASSERT_TRUE(longer);
    const auto channel = AllocChannel();
    CueSound(*sound, channel);
    channel->SetVolume(0.0f);
    channel->Resume();
    // This one lasts 800 / 8000 s, 100 ms, against 50 ms for the loop. Its end serves as the
    // clock, which avoids a fixed sleep that a slow machine could upset.
    const auto measure = CueSound(*longer);
    measure->Resume();
    EXPECT_TRUE(Eventually([&] { return !measure->Playing(); }));
    EXPECT_TRUE(channel->Playing()) << "a looping sound outlasts its length, also at volume 0";
    channel->Pause();
    EXPECT_FALSE(channel->Playing());
    channel->Resume();
    EXPECT_TRUE(channel->Playing());
    // Stop is final, unlike Pause: neither cueing the sound again nor resuming brings this channel
    // back.
    channel->Stop();
    EXPECT_FALSE(channel->Playing());
    channel->Cue(*sound);
    channel->Resume();
    EXPECT_FALSE(channel->Playing()) << "a stopped channel stays stopped";
}

TEST_F(Audio, CueReplacesWhatTheChannelPlayed) {
    StartOpenAL();
    const auto looping = LoadSoundFromMemory(ShortWav(), SOUND_LOOP);
    const auto blip = LoadSoundFromMemory(BlipWav(), 0);
    const auto channel = CueSound(*looping);
    channel->Resume();
    CueSound(*blip, channel);
    EXPECT_FALSE(channel->Playing()) << "cued again, paused at the start";
    channel->Resume();
    // The blip ends after 1 ms. If the loop flag of the first sound stayed with the channel, this
    // wait would run into its time limit.
    EXPECT_TRUE(Eventually([&] { return !channel->Playing(); })) << "the play-once sound replaced the loop";
}

TEST_F(Audio, TenThousandCuesAndStopsNeverRunOutOfSources) {
    StartOpenAL();
    const auto sound = LoadSoundFromMemory(ShortWav(), SOUND_LOOP);
    ASSERT_TRUE(sound);
    int played = 0;
    // Each round cues two voices and gives both up in different ways, one by Stop and one by
    // dropping the channel. If either way kept its source, later rounds would find none and the
    // count would fall short.
    for (int i = 0; i < 10000; ++i) {
        const auto channel = CueSound(*sound);
        channel->Resume();
        played += channel->Playing() ? 1 : 0;
        channel->Stop();
        CueSound(*sound); // dropped unplayed, as a caller without a channel of its own does
    }
    EXPECT_EQ(played, 10000);
}

TEST_F(Audio, SourcesOfEndedSoundsServeNewOnes) {
    StartOpenAL();
    const auto blip = LoadSoundFromMemory(BlipWav(), 0);
    ASSERT_TRUE(blip);
    // Fire-and-forget effects, more than the output has sources: each must find one once the earlier
    // ones have ended.
    for (int round = 0; round < 3; ++round) {
        std::shared_ptr<Channel> last;
        for (int i = 0; i < platform::OpenALBackend::MAX_SOURCES; ++i) {
            // Assigning drops the previous channel while its sound may still be playing, as with
            // an effect that nobody holds on to.
            last = CueSound(*blip);
            last->Resume();
        }
        // The last blip started after the others and is no longer than they are, so its end stands
        // for the end of the whole round.
        EXPECT_TRUE(Eventually([&] { return !last->Playing(); }));
    }
    // A loop does not end by itself, so if it is not playing below, it got no source.
    const auto looping = LoadSoundFromMemory(ShortWav(), SOUND_LOOP);
    const auto channel = CueSound(*looping);
    channel->Resume();
    EXPECT_TRUE(channel->Playing());
}

TEST_F(Audio, OutOfRangeSettingsKeepAPlayingChannelPlaying) {
    StartOpenAL();
    const auto sound = LoadSoundFromMemory(MonoOgg(), SOUND_LOOP);
    const auto channel = CueSound(*sound);
    channel->Resume();
    // Each value goes to all three settings: 0 is ordinary as a volume or pan but extreme as a
    // rate. NaN is listed because it compares false with everything, so a clamp built on
    // comparisons can let it through.
    for (const float v : {0.0f, -1.0f, 5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        channel->SetVolume(v);
        channel->SetPan(v);
        channel->SetRate(v);
        EXPECT_TRUE(channel->Playing()) << v;
    }
}

TEST_F(Audio, ClosingSilencesSoundsAndChannelsStillHeld) {
    StartOpenAL();
    const auto sound = LoadSoundFromMemory(ShortWav(), SOUND_LOOP);
    const auto channel = CueSound(*sound);
    channel->Resume();
    ASSERT_TRUE(channel->Playing());
    // The sound and the channel outlive the output on purpose. The calls that follow must do
    // nothing, instead of reaching for a voice that no longer exists.
    platform::CloseAudio();
    EXPECT_FALSE(channel->Playing());
    channel->Resume();
    channel->SetVolume(1.0f);
    CueSound(*sound, channel);
    EXPECT_FALSE(channel->Playing());

    StartOpenAL();
    // The test's only handle on the sound is a temporary that dies at the end of this statement,
    // so what the channel plays must not depend on the caller keeping the sound.
    const auto again = CueSound(*LoadSoundFromMemory(ShortWav(), SOUND_LOOP));
    again->Resume();
    EXPECT_TRUE(again->Playing()) << "the driver starts again after a close";
}

TEST_F(Audio, OnlyLongOggSoundsAreStreamed) {
    const auto output = std::make_shared<CountingOutput>();
    platform::SetAudioBackend(output);
    for (const auto& bytes : {ShortWav(), MonoOgg(), StereoOgg()}) {
        EXPECT_TRUE(LoadSoundFromMemory(bytes, 0));
    }
    EXPECT_TRUE(LoadSoundFromMemory(LongOgg(), SOUND_LOOP));
    // The three short sounds, one WAV and two Ogg, arrive whole; just the long Ogg is streamed.
    EXPECT_EQ(output->whole, 3);
    EXPECT_EQ(output->streamed, 1);
}

// A music track is read from its file as each voice plays it, and none of its bytes stay in memory.
TEST_F(Audio, ALongSoundFileIsStreamedFromTheFile) {
    // Declared first and so destroyed last, after the sound and the channel that read from its
    // file.
    const TempFolder folder;
    const std::vector<std::uint8_t> longTone = LongOgg();
    const std::vector<std::uint8_t> shortTone = MonoOgg();
    folder.Write("long.ogg", {reinterpret_cast<const char*>(longTone.data()), longTone.size()});
    folder.Write("short.ogg", {reinterpret_cast<const char*>(shortTone.data()), shortTone.size()});
    const auto output = std::make_shared<CountingOutput>();
    platform::SetAudioBackend(output);
    EXPECT_TRUE(LoadSound(folder.Path("short.ogg"), 0));
    EXPECT_TRUE(LoadSound(folder.Path("long.ogg"), 0));
    EXPECT_EQ(output->whole, 1);
    EXPECT_EQ(output->streamed, 1);
    EXPECT_EQ(output->streamedFrom, folder.Path("long.ogg"));
    // The flag starts out false, so this check says something only together with the count of one
    // stream above.
    EXPECT_FALSE(output->streamedHeldBytes);

    // Replaces the counting output with a real one, so the same file is now decoded and played.
    // Sounds loaded before belong to the old output, hence the new load.
    const auto openAL = StartOpenALOutput();
    ASSERT_TRUE(openAL);
    const auto sound = LoadSound(folder.Path("long.ogg"), 0);
    ASSERT_TRUE(sound);
    const auto channel = CueSound(*sound);
    channel->SetVolume(0.0f);
    channel->Resume();
    EXPECT_TRUE(RefillsQueues(*openAL, 1)) << "the feeder refills the queue from the file";
    EXPECT_TRUE(channel->Playing());
}

// The queue holds a second of samples: playing on past it shows the feeder refilling it. Two channels
// play the same streamed sound, each through its own decoder.
TEST_F(Audio, LongSoundPlaysOnPastItsQueuePausesAndStops) {
    const auto output = StartOpenALOutput();
    ASSERT_TRUE(output);
    const auto sound = LoadSoundFromMemory(LongOgg(), 0);
    ASSERT_TRUE(sound);
    const auto first = CueSound(*sound);
    const auto second = CueSound(*sound);
    EXPECT_FALSE(first->Playing()) << "cued is not playing";
    first->SetVolume(0.0f);
    first->Resume();
    second->Resume();
    // The count runs over both voices, so two queues come to about one for each of them.
    EXPECT_TRUE(RefillsQueues(*output, 2));
    EXPECT_TRUE(first->Playing());
    EXPECT_TRUE(second->Playing());
    first->Pause();
    // The second stream's next refill comes from a pass of the feeder over both after the pause.
    const std::uint64_t refilledAtPause = output->Refilled();
    // With the first voice paused, the second has to bring about the increase, which proves that
    // the feeder has been at work since the pause.
    EXPECT_TRUE(Eventually([&] { return output->Refilled() > refilledAtPause; }));
    EXPECT_FALSE(first->Playing()) << "the feeder does not restart a paused stream";
    first->Resume();
    EXPECT_TRUE(first->Playing());
    first->Stop();
    EXPECT_FALSE(first->Playing());
    // Both voices share one sound, so stopping the first must leave the data and the decoder of
    // the second alone.
    EXPECT_TRUE(second->Playing());
}

// Streamed through the output directly, a sound shorter than one buffer ends, or loops on past its queue
// without a stop.
TEST_F(Audio, StreamedSoundEndsOrLoops) {
    // This output is never handed to the layer, so the fixture's reset does not reach it and the
    // test closes it itself at the end.
    const auto output = platform::OpenALBackend::Open();
    ASSERT_TRUE(output);
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(StereoOgg());
    const auto sound = output->CreateStream(bytes);
    ASSERT_TRUE(sound);
    // Bytes that cannot be decoded give a null stream already at creation, not a voice that fails
    // later.
    EXPECT_FALSE(output->CreateStream(std::make_shared<const std::vector<std::uint8_t>>(100, 0xAB)));

    const auto once = output->Claim(sound, false);
    EXPECT_EQ(output->State(once), platform::VoiceState::Cued);
    output->Play(once);
    EXPECT_EQ(output->State(once), platform::VoiceState::Playing);
    EXPECT_TRUE(Eventually([&] { return output->State(once) == platform::VoiceState::Ended; }));

    const auto looped = output->Claim(sound, true);
    output->Play(looped);
    // The sound is shorter than one buffer, so refilling a whole queue takes many passes over it.
    // That shows the loop being fed on, not just the first queue playing out.
    EXPECT_TRUE(RefillsQueues(*output, 1));
    EXPECT_EQ(output->State(looped), platform::VoiceState::Playing);
    // Only a source that still has samples queued can be paused; one that ran dry has stopped.
    output->Pause(looped);
    EXPECT_EQ(output->State(looped), platform::VoiceState::Paused);
    output->Play(looped);
    EXPECT_EQ(output->State(looped), platform::VoiceState::Playing);
    output->Release(looped);
    // A released handle may still be asked for its state and answers None.
    EXPECT_EQ(output->State(looped), platform::VoiceState::None);
    output->Close();
}

TEST_F(Audio, ClosingSilencesAStreamedSound) {
    StartOpenAL();
    // Loaded as a loop, so that silence after the close cannot come from the sound having reached
    // its end.
    const auto sound = LoadSoundFromMemory(LongOgg(), SOUND_LOOP);
    const auto channel = CueSound(*sound);
    channel->Resume();
    ASSERT_TRUE(channel->Playing());
    platform::CloseAudio();
    EXPECT_FALSE(channel->Playing());
    CueSound(*sound, channel);
    channel->Resume();
    EXPECT_FALSE(channel->Playing());
}
