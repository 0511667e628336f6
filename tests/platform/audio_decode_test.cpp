/*
 * WAV and Ogg Vorbis bytes are built in memory, decoded, and checked for format, frame count and
 * samples. Most cases go through DecodeSound, which recognises the format from the bytes; some
 * call one decoder directly. Bad input must give an empty result and a shortened WAV its whole
 * frames, so the tests damage files in chosen places and also cut them at each possible length.
 */
#include "platform/audio_decode.hpp"

#include "platform/audio_test_tones.hpp"
#include "platform/audio_test_wav.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using audio_test::MakeWav;
using audio_test::MonoOgg;
using audio_test::StereoOgg;
using audio_test::WavSpec;
using platform::DecodeOggVorbis;
using platform::DecodeSound;
using platform::DecodeWav;
using platform::SoundData;

namespace {

// The samples are stored as bytes, so memcpy puts them into a 16-bit value without alignment
// trouble. The widening to int comes before abs because -32768 has no positive 16-bit counterpart.
int PeakOf16(const SoundData& d) {
    int peak = 0;
    for (std::size_t i = 0; i + 1 < d.samples.size(); i += 2) {
        std::int16_t v;
        std::memcpy(&v, &d.samples[i], 2);
        peak = std::max(peak, std::abs(int(v)));
    }
    return peak;
}

} // namespace

TEST(DecodeWav, KeepsLayoutAndSamplesOfEachPcmKind) {
    // The mono 8-bit case has 123 frames and so an odd number of data bytes. The samples must come
    // back byte for byte, which means 8-bit sound is not widened to 16.
    const WavSpec cases[] = {
        {1, 1, 8000, 8, 123},
        {1, 1, 22050, 16, 200},
        {1, 2, 11025, 8, 77},
        {1, 2, 44100, 16, 300},
    };
    for (const WavSpec& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        const auto pcm = audio_test::TonePcm(c.channels, c.rate, c.bits, c.frames);
        const auto data = DecodeSound(MakeWav(c, pcm));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->channels, c.channels);
        EXPECT_EQ(data->sampleRate, c.rate);
        EXPECT_EQ(data->bitsPerSample, c.bits);
        EXPECT_EQ(data->Frames(), c.frames);
        EXPECT_EQ(data->samples, pcm);
    }
}

TEST(DecodeWav, WalksPastOtherChunksIncludingOddSizedOnes) {
    auto wav = MakeWav({});
    // A "LIST" chunk of odd size, padded to even, between the header and "fmt ".
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 12 is just behind the RIFF header. The chunk gives its size as 3, but a padding byte
    // follows; a decoder that skipped only three bytes would look for the next chunk one byte too
    // early.
    wav.insert(wav.begin() + 12, list.begin(), list.end());
    const auto data = DecodeWav(wav);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Frames(), 400);
}

TEST(DecodeWav, KeepsTheWholeFramesOfADataChunkCutShort) {
    auto wav = MakeWav({.frames = 400});
    // The 400 two-byte frames take 800 bytes. Losing 301 leaves 499, which is 249 whole frames and
    // one stray byte that must be dropped.
    wav.resize(wav.size() - 301);
    const auto data = DecodeWav(wav);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Frames(), 400 - 151);
}

TEST(DecodeWav, RefusesWhatItCannotPlay) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto noData = MakeWav({});
    // The samples begin at byte 44 and the data chunk's own header takes the eight bytes before
    // them, so this cut removes the chunk completely.
    noData.resize(44 - 8);
    auto hugeFmt = MakeWav({});
    // These four bytes are the size of the fmt chunk. The largest 32-bit value would wrap around
    // if it were added to a 32-bit offset.
    hugeFmt[16] = hugeFmt[17] = hugeFmt[18] = hugeFmt[19] = 0xFF;
    const Case cases[] = {
        {"empty", {}},
        {"header only", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"float samples", MakeWav({.formatTag = 3, .bits = 32})},
        {"24-bit samples", MakeWav({.bits = 24})},
        {"three channels", MakeWav({.channels = 3})},
        {"wrong block align", MakeWav({.blockAlign = 3})},
        {"zero sample rate", MakeWav({.rate = 0})},
        {"no data chunk", noData},
        {"empty data chunk", MakeWav({.frames = 0})},
        {"fmt chunk larger than the file", hugeFmt},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DecodeSound(c.bytes)) << c.what;
    }
}

TEST(DecodeWav, NeverReadsPastTheEndOfAnyTruncation) {
    const auto wav = MakeWav({.channels = 2, .frames = 50});
    for (std::size_t n = 0; n < wav.size(); ++n) {
        const std::vector<std::uint8_t> cut(wav.begin(), wav.begin() + std::ptrdiff_t(n));
        const auto data = DecodeSound(cut);
        // A stereo 16-bit frame is four bytes, so 44 header bytes plus one frame make 48, the
        // shortest cut that still yields sound.
        EXPECT_EQ(bool(data), n >= 48) << n;
    }
}

TEST(DecodeOggVorbis, DecodesMonoAndStereoTones) {
    const std::pair<std::vector<std::uint8_t>, int> cases[] = {{MonoOgg(), 1}, {StereoOgg(), 2}};
    for (const auto& [bytes, channels] : cases) {
        const auto data = DecodeSound(bytes);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->channels, channels);
        EXPECT_EQ(data->sampleRate, 8000);
        EXPECT_EQ(data->bitsPerSample, 16);
        EXPECT_EQ(data->Frames(), 800);
        // Vorbis is lossy, so the exact samples are not compared; a loud enough peak shows that
        // the output is not silence.
        EXPECT_GT(PeakOf16(*data), 6000) << "the tone is heard";
    }
}

TEST(DecodeOggVorbis, RefusesBrokenStreams) {
    auto badMagic = MonoOgg();
    const auto vorbis = std::search(badMagic.begin(), badMagic.end(), "vorbis", "vorbis" + 6);
    // The next line writes through this iterator, so the test must stop here if the word was not
    // found.
    ASSERT_NE(vorbis, badMagic.end());
    *vorbis = 'x';
    auto pageOnly = MonoOgg();
    // The first Ogg page is 58 bytes: a 27-byte header, one segment length and the 30-byte Vorbis
    // identification packet. The headers needed for decoding are then missing.
    pageOnly.resize(58);
    EXPECT_FALSE(DecodeOggVorbis(badMagic));
    EXPECT_FALSE(DecodeOggVorbis(pageOnly));
    EXPECT_FALSE(DecodeOggVorbis({}));
    EXPECT_FALSE(DecodeOggVorbis(MakeWav({})));
}

// Damage may or may not be noticed, so either result is accepted. What must hold is that decoding
// returns normally and that a returned sound has at least one frame.
TEST(DecodeOggVorbis, SurvivesEveryTruncationAndFlippedByte) {
    const auto ogg = MonoOgg();
    for (std::size_t n = 0; n < ogg.size(); ++n) {
        const std::vector<std::uint8_t> cut(ogg.begin(), ogg.begin() + std::ptrdiff_t(n));
        const auto data = DecodeSound(cut);
        if (data) {
            EXPECT_GT(data->Frames(), 0);
        }
        auto flipped = ogg;
        flipped[n] ^= 0x5A;
        const auto other = DecodeSound(flipped);
        if (other) {
            EXPECT_GT(other->Frames(), 0);
        }
    }
}

TEST(DecodeSound, RefusesUnknownBytes) {
    // The bytes begin like the ID3 tag found at the front of many MP3 files, a format that must be
    // refused.
    EXPECT_FALSE(DecodeSound(std::vector<std::uint8_t>{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 1, 2}));
}
