#include "platform/audio_decode.hpp"
#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// The shipped sounds and music, read from the built application folder through the game's own decoders.

using platform::SoundData;

namespace {

const std::string kGameDir = GLASSFALL_GAME_DIR;

struct Effect {
    const char* name;
    double longestSeconds;
};

// Effects are short; the start-up splash is the one loop, played under the logo for a few seconds.
constexpr Effect kEffects[] = {
    {"buttonclick.wav", 2.0}, {"buttonmo.wav", 2.0}, {"hitball.wav", 2.0},
    {"shoot.ogg", 2.0},       {"bigbreak.ogg", 2.0}, {"bigchain.ogg", 2.0},
    {"combo.ogg", 2.0},       {"deadlock.ogg", 2.0}, {"splash.wav", 4.0},
};
constexpr const char* kTracks[] = {"music1.ogg", "music2.ogg"};

// Loudness is baked into the files: nothing may reach full scale, and nothing may be near silent.
constexpr double kPeakCeilingDb = -1.0;
constexpr double kPeakFloorDb = -40.0;

struct Loaded {
    std::vector<std::uint8_t> bytes;
    std::optional<SoundData> sound;
};

Loaded Load(const std::string& path) {
    Loaded loaded;
    if (auto bytes = platform::ReadFileBytes(path)) {
        loaded.bytes = std::move(*bytes);
        loaded.sound = platform::DecodeSound(loaded.bytes);
    }
    return loaded;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The container the file name promises, told by its leading bytes.
bool HasContainerOfItsName(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const char* magic = EndsWith(name, ".wav") ? "RIFF" : "OggS";
    return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

std::vector<int> Samples16(const SoundData& sound) {
    std::vector<int> out(sound.samples.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::int16_t v;
        std::memcpy(&v, &sound.samples[2 * i], 2);
        out[i] = v;
    }
    return out;
}

double PeakDb(const SoundData& sound) {
    const std::vector<int> samples = Samples16(sound);
    int peak = 1;
    for (const int v : samples) {
        peak = std::max(peak, std::abs(v));
    }
    return 20.0 * std::log10(peak / 32768.0);
}

double Seconds(const SoundData& sound) {
    return double(sound.Frames()) / sound.sampleRate;
}

void ExpectDecodes(const std::string& name, const Loaded& loaded) {
    ASSERT_FALSE(loaded.bytes.empty()) << "missing (is the data built? make game)";
    EXPECT_TRUE(HasContainerOfItsName(name, loaded.bytes));
    ASSERT_TRUE(loaded.sound) << "does not decode";
    ASSERT_EQ(loaded.sound->bitsPerSample, 16);
}

} // namespace

TEST(ShippedSound, EveryEffectIsShortMono44kHzAndLevelled) {
    for (const Effect& effect : kEffects) {
        const std::string name = effect.name;
        SCOPED_TRACE(name);
        const Loaded loaded = Load(kGameDir + "/data/sound/" + name);
        ExpectDecodes(name, loaded);
        if (!loaded.sound) {
            continue;
        }
        const SoundData& sound = *loaded.sound;
        EXPECT_EQ(sound.channels, 1);
        EXPECT_EQ(sound.sampleRate, 44100);
        EXPECT_GT(Seconds(sound), 0.03);
        EXPECT_LE(Seconds(sound), effect.longestSeconds);
        EXPECT_LE(PeakDb(sound), kPeakCeilingDb);
        EXPECT_GE(PeakDb(sound), kPeakFloorDb);
    }
}

TEST(ShippedSound, EveryTrackIsStereo44kHzOfThreeToFiveMinutes) {
    for (const std::string name : kTracks) {
        SCOPED_TRACE(name);
        const Loaded loaded = Load(kGameDir + "/data/music/" + name);
        ExpectDecodes(name, loaded);
        if (!loaded.sound) {
            continue;
        }
        const SoundData& sound = *loaded.sound;
        EXPECT_EQ(sound.channels, 2);
        EXPECT_EQ(sound.sampleRate, 44100);
        EXPECT_GE(Seconds(sound), 180.0);
        EXPECT_LE(Seconds(sound), 300.0);
        EXPECT_LE(PeakDb(sound), kPeakCeilingDb);
        EXPECT_GE(PeakDb(sound), kPeakFloorDb);
    }
}

// The splash sound loops for as long as the logo shows: its end must run into its start with no jump
// larger than the sound's own biggest step from one sample to the next.
TEST(ShippedSound, SplashLoopsWithoutASeam) {
    const Loaded loaded = Load(kGameDir + "/data/sound/splash.wav");
    ASSERT_TRUE(loaded.sound);
    const std::vector<int> samples = Samples16(*loaded.sound);
    ASSERT_GT(samples.size(), 2u);
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}
