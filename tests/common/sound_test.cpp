/*
 * Checks sample loading and the small sound calculations. The loading tests share a fixture with a
 * temporary resource folder and a fake game host whose data prefix points into it, while the
 * helper tests need neither and check pan, note rates and channel stopping directly.
 */
#include "common/sound.hpp"

#include "common/error_hooks.hpp"
#include "platform/audio.hpp"
#include "platform/audio_test_wav.hpp"
#include "support/fake_game_host.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// A resource folder whose own name has capitals, holding a tiny lower-case WAV file.
class LoadSample : public testing::Test {
protected:
    // The prefix keeps the capitals of "Glass Fall" while the rest of the requested path is
    // lower-cased, so on a case-sensitive file system the file is found only if the two parts are
    // treated differently. The prefix must end in a slash because file paths are appended to it
    // directly.
    void SetUp() override {
        std::filesystem::create_directories(folder.Path("Glass Fall/data/sound"));
        const std::vector<std::uint8_t> wav = audio_test::MakeWav({.frames = 8});
        folder.Write("Glass Fall/data/sound/pop.wav",
                     {reinterpret_cast<const char*>(wav.data()), wav.size()});
        gameHost->DataPrefix = folder.Path("Glass Fall/");
        errorState().ccErrorPath = folder.Root() + "/";
    }

    TempFolder folder;
    ErrorHooks hooks;
    HostedFake hosted;
    // Initialised from hosted, so it must stay declared after it.
    FakeGameHost* const gameHost = hosted.host.get();
};

TEST_F(LoadSample, LoadsTheLowerCasedPathWithItsLoopFlag) {
    for (const int flags : {0, platform::SOUND_LOOP}) {
        const std::shared_ptr<platform::Sound> sound =
            ccLoadSample(gameHost->DataPrefix + "Data/Sound/Pop.WAV", flags);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->Loops(), flags == platform::SOUND_LOOP);
    }
}

TEST_F(LoadSample, MissingSoundIsFatalWithThePathAsGiven) {
    const std::string path = gameHost->DataPrefix + "Data/Sound/Missing.OGG";
    errorState().ccGraphicalErrors = 0;
    // The message holds the path with its capitals, not the lower-cased form used for the search.
    // With graphical errors on, the same failure ends in ProgramEnded.
    EXPECT_EQ(FatalMessage([&] { ccLoadSample(path, 0); }), "Error loading sample " + path);
    errorState().ccGraphicalErrors = 1;
    EXPECT_THROW(ccLoadSample(path, 0), ProgramEnded);
}

TEST(SoundHelpers, PanRunsFromMinusHalfAtTheLeftEdgeToHalfAtTheRight) {
    const struct {
        float x;
        float pan;
    } cases[] = {{0.0f, -0.5f}, {400.0f, 0.0f}, {800.0f, 0.5f}, {200.0f, -0.25f}, {-80.0f, -0.6f}};
    // Pan is x / 800 - 0.5 and is not clamped: -80 gives -0.1 - 0.5 = -0.6.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ccCalcPan(c.x), c.pan) << c.x;
    }
}

TEST(SoundHelpers, MusicalNotesAreSemitoneRates) {
    const struct {
        int n;
        double rate;
    } cases[] = {{0, 1.0}, {12, 2.0}, {-12, 0.5}, {7, std::pow(2.0, 7.0 / 12.0)}, {24, 4.0}};
    // Twelve semitones double the rate, so note n gives 2^(n / 12).
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ccGetMusicalNote(c.n), c.rate) << c.n;
    }
}

TEST(SoundHelpers, ScaleDegreesFollowTheMajorScaleOverTwoOctaves) {
    const int semitones[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};
    for (int degree = 0; degree < 15; ++degree) {
        EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(degree), std::pow(2.0, semitones[degree] / 12.0)) << degree;
    }
    // Outside degrees 0 to 14 the major scale no longer applies: 15 gives 25 semitones, where the
    // scale would go on to 26, and -3 is taken as three semitones down.
    EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(15), std::pow(2.0, 25.0 / 12.0));
    EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(-3), std::pow(2.0, -3.0 / 12.0));
}

TEST(SoundHelpers, StopChannelStopsAndIgnoresNull) {
    EXPECT_EQ(ccStopChannel(nullptr), 0);
    const std::shared_ptr<platform::Channel> channel = platform::AllocChannel();
    channel->Resume();
    EXPECT_EQ(ccStopChannel(channel), 0);
    EXPECT_FALSE(channel->Playing());
}

} // namespace
