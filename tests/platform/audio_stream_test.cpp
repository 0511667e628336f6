/*
 * VorbisStream hands out decoded samples block by block, and the tests compare them with the
 * output of DecodeOggVorbis, which decodes the sound in one go. ReadAll collects the blocks, with
 * or without looping, for several block sizes. Further tests check which sources Open refuses and
 * that a file on disk gives the same samples as its bytes in memory.
 */
#include "platform/audio_stream.hpp"

#include "platform/audio_decode.hpp"
#include "platform/audio_test_tones.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

using platform::EncodedSound;
using platform::VorbisStream;

namespace {

// Copies the array into a shared vector, the form in which the streams take sounds held in memory.
std::shared_ptr<const std::vector<std::uint8_t>> Encoded(const std::uint8_t* data, const std::size_t size) {
    return std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
}

// The name labels failures and is also the file name in the last test.
struct Tone {
    const char* name;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

std::vector<Tone> Tones() {
    return {{"mono", Encoded(audio_test::kMonoToneOgg, sizeof audio_test::kMonoToneOgg)},
            {"stereo", Encoded(audio_test::kStereoToneOgg, sizeof audio_test::kStereoToneOgg)}};
}

// Reads the stream in blocks of `blockBytes` until it has `wanted` bytes or a read comes back short.
std::vector<std::uint8_t> ReadAll(VorbisStream& stream, const std::size_t blockBytes, const bool loop,
                                  const std::size_t wanted) {
    std::vector<std::uint8_t> all;
    std::vector<std::uint8_t> block(blockBytes);
    // The last block is kept whole, so a looping read can return more than was wanted; callers
    // that need an exact length cut it.
    while (all.size() < wanted) {
        const std::size_t got = stream.Read(block, loop);
        all.insert(all.end(), block.begin(), block.begin() + std::ptrdiff_t(got));
        // A full read is the block rounded down to whole frames of two bytes per channel. For a
        // 7-byte block that is 6 bytes in mono and 4 in stereo; anything less means the sound has
        // ended.
        if (got < block.size() - block.size() % std::size_t(stream.Channels() * 2)) {
            break;
        }
    }
    return all;
}

} // namespace

// Block sizes that split frames and decoder packets every which way; a block is cut down to whole frames.
TEST(VorbisStream, ReadsTheSamplesTheWholeDecodeGivesInAnyBlockSize) {
    for (const Tone& tone : Tones()) {
        const auto whole = platform::DecodeOggVorbis(*tone.bytes);
        ASSERT_TRUE(whole);
        for (const std::size_t blockBytes : {7, 64, 1000, 4096, 100000}) {
            SCOPED_TRACE(testing::Message() << tone.name << ", blocks of " << blockBytes);
            // Reading moves the stream forward, so each block size gets a newly opened one.
            const auto stream = VorbisStream::Open(tone.bytes);
            ASSERT_TRUE(stream);
            EXPECT_EQ(stream->Channels(), whole->channels);
            EXPECT_EQ(stream->SampleRate(), whole->sampleRate);
            EXPECT_EQ(stream->Frames(), whole->Frames());
            // SIZE_MAX is out of reach, so the reading stops at the first short block, which is
            // the end of the sound.
            EXPECT_EQ(ReadAll(*stream, blockBytes, false, SIZE_MAX), whole->samples);
            std::vector<std::uint8_t> block(blockBytes);
            EXPECT_EQ(stream->Read(block, false), 0u) << "nothing more after the end";
        }
    }
}

TEST(VorbisStream, LoopingGoesOnFromTheStartWithNoGapAtTheSeam) {
    for (const Tone& tone : Tones()) {
        SCOPED_TRACE(tone.name);
        const auto whole = platform::DecodeOggVorbis(*tone.bytes);
        ASSERT_TRUE(whole);
        std::vector<std::uint8_t> thrice;
        for (int i = 0; i < 3; ++i) {
            thrice.insert(thrice.end(), whole->samples.begin(), whole->samples.end());
        }
        // Blocks longer than the sound itself take several seams within one block.
        for (const std::size_t blockBytes : {std::size_t(1000), whole->samples.size() * 2 + 4}) {
            const auto stream = VorbisStream::Open(tone.bytes);
            ASSERT_TRUE(stream);
            auto looped = ReadAll(*stream, blockBytes, true, thrice.size());
            // The resize below would fill a result that is too short with zeros, so the length is
            // checked first.
            ASSERT_GE(looped.size(), thrice.size()) << "a looping stream never comes back short";
            looped.resize(thrice.size());
            EXPECT_EQ(looped, thrice) << "blocks of " << blockBytes;
        }
    }
}

TEST(VorbisStream, OpensOnlyOggVorbis) {
    auto truncated = std::make_shared<std::vector<std::uint8_t>>(*Tones()[0].bytes);
    const std::shared_ptr<const std::vector<std::uint8_t>> shortened = truncated;
    // Both pointers share one vector, so this also shortens the sound in the case list. The
    // beginning is still genuine Ogg data, so looking at the first bytes is not enough to refuse
    // it.
    truncated->resize(200);
    const TempFolder folder;
    const EncodedSound cases[] = {
        EncodedSound(),
        EncodedSound::FromFile(folder.Path("missing.ogg")),
        EncodedSound::FromFile(folder.Root()),
        std::make_shared<const std::vector<std::uint8_t>>(),
        std::make_shared<const std::vector<std::uint8_t>>(100, 0xAB),
        shortened,
    };
    for (const EncodedSound& bytes : cases) {
        // A source may have no bytes in memory, so the failure message tests the pointer before
        // asking for the size.
        EXPECT_FALSE(VorbisStream::Open(bytes))
            << (bytes.Bytes() ? bytes.Bytes()->size() : 0) << bytes.Path();
    }
}

TEST(VorbisStream, ReadsAFileAsItReadsTheSameBytesInMemory) {
    const TempFolder folder;
    for (const Tone& tone : Tones()) {
        // The length is passed along because the sound data can contain zero bytes, at which a
        // plain C string would end.
        folder.Write(tone.name, {reinterpret_cast<const char*>(tone.bytes->data()), tone.bytes->size()});
        const auto fromFile = VorbisStream::Open(EncodedSound::FromFile(folder.Path(tone.name)));
        const auto fromMemory = VorbisStream::Open(tone.bytes);
        ASSERT_TRUE(fromFile && fromMemory) << tone.name;
        EXPECT_EQ(fromFile->Frames(), fromMemory->Frames());
        // At 4096 bytes a block, 300000 bytes take 74 reads. Looping is on, so going back to the
        // start is compared for the file as well.
        EXPECT_EQ(ReadAll(*fromFile, 4096, true, 300000), ReadAll(*fromMemory, 4096, true, 300000))
            << tone.name;
    }
}
