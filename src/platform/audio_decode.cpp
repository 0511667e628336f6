/*
 * Turns the bytes of a whole sound file into raw samples, or into nothing when they are unusable.
 * DecodeSound picks the WAV or the Vorbis path by the leading tags, so a file's name plays no
 * part. The WAV path walks the chunks first and judges format and samples together afterwards; the
 * Vorbis path opens a stream over the given bytes and appends block after block. Both pass
 * ValidLayout, so a result is mono or stereo, and both refuse a sound without one complete frame.
 */
#include "platform/audio_decode.hpp"

#include "platform/audio_vorbis_memory.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

constexpr int kMaxSampleRate = 384000;

// A few minutes of music must fit; a file that claims far more is broken or hostile.
constexpr std::size_t kMaxDecodedBytes = std::size_t(256) << 20;

constexpr std::uint16_t kWavePcm = 1;
constexpr std::uint16_t kWaveExtensible = 0xFFFE;

std::uint16_t ReadLe16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}

std::uint32_t ReadLe32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

bool HasTag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return at + tag.size() <= b.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

bool ValidLayout(int channels, int sampleRate, int bits) {
    return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && sampleRate > 0 &&
           sampleRate <= kMaxSampleRate;
}

struct WavFormat {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

std::optional<WavFormat> ParseWavFormat(std::span<const std::uint8_t> body) {
    if (body.size() < 16) {
        return std::nullopt;
    }
    WavFormat f;
    f.tag = ReadLe16(body, 0);
    f.channels = ReadLe16(body, 2);
    // Capped at one above the limit, so that the value fits an int and ValidLayout still refuses
    // it: 4,000,000,000 becomes 384001, not a negative number.
    f.sampleRate = int(std::min<std::uint32_t>(ReadLe32(body, 4), kMaxSampleRate + 1));
    f.blockAlign = ReadLe16(body, 12);
    f.bits = ReadLe16(body, 14);
    // The extensible header names its real format in the first two bytes of its sub-format.
    if (f.tag == kWaveExtensible && body.size() >= 26) {
        f.tag = ReadLe16(body, 24);
    }
    return f;
}

// 16-bit WAV samples are little-endian; the output wants the machine's order.
void SwapToNative16(std::vector<std::uint8_t>& samples) {
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            std::swap(samples[i], samples[i + 1]);
        }
    }
}

// Closes an opened Vorbis file whichever way decoding leaves.
struct VorbisFileGuard {
    OggVorbis_File* file;
    ~VorbisFileGuard() { ov_clear(file); }
};

bool AppendVorbisPcm(OggVorbis_File& file, SoundData& data) {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    char block[8192];
    for (;;) {
        int link = 0;
        const long got = ov_read(&file, block, sizeof block, kBigEndian, 2, 1, &link);
        if (got == 0) {
            return true;
        }
        // A hole is a gap in the stream's data; decoding goes on behind it, so the sound loses
        // only that piece.
        if (got == OV_HOLE) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        // A chained file may change its layout from one link to the next; SoundData describes a
        // single layout, so a differing link fails the whole sound.
        const vorbis_info* info = ov_info(&file, link);
        if (info == nullptr || info->channels != data.channels || info->rate != data.sampleRate) {
            return false;
        }
        if (data.samples.size() + std::size_t(got) > kMaxDecodedBytes) {
            return false;
        }
        data.samples.insert(data.samples.end(), block, block + got);
    }
}

} // namespace

int SoundData::Frames() const {
    const int frameBytes = channels * bitsPerSample / 8;
    return frameBytes > 0 ? int(samples.size() / std::size_t(frameBytes)) : 0;
}

std::optional<SoundData> DecodeSound(std::span<const std::uint8_t> bytes) {
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) {
        return DecodeWav(bytes);
    }
    if (HasTag(bytes, 0, "OggS")) {
        return DecodeOggVorbis(bytes);
    }
    return std::nullopt;
}

std::optional<SoundData> DecodeWav(std::span<const std::uint8_t> bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    std::span<const std::uint8_t> pcm;
    bool sawData = false;
    // The first chunk follows the 12 bytes of RIFF, size and WAVE; 64 bits keep the offset from
    // wrapping when a chunk declares a size near 4 GiB.
    std::uint64_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t declared = ReadLe32(bytes, std::size_t(at + 4));
        const std::uint64_t available = bytes.size() - (at + 8);
        // A writer that streamed the file may leave a data size larger than what follows: keep what is there.
        const auto body = bytes.subspan(std::size_t(at + 8), std::size_t(std::min(declared, available)));
        if (HasTag(bytes, std::size_t(at), "fmt ")) {
            format = ParseWavFormat(body);
        } else if (HasTag(bytes, std::size_t(at), "data") && !sawData) {
            pcm = body;
            sawData = true;
        }
        // An odd-sized chunk is followed by a padding byte: one at 12 that declares 5 bytes puts
        // the next at 12 + 8 + 5 + 1 = 26.
        at += 8 + declared + (declared & 1);
    }
    // Judged only after the walk, so the data chunk may come before the format. The last test also
    // keeps the divisor below from being zero: 16-bit stereo must give 4.
    if (!format || format->tag != kWavePcm ||
        !ValidLayout(format->channels, format->sampleRate, format->bits) ||
        format->blockAlign != format->channels * format->bits / 8) {
        return std::nullopt;
    }
    // Drops a cut-off last frame: 10 bytes in frames of 4 keep 8.
    const std::size_t whole = pcm.size() - pcm.size() % std::size_t(format->blockAlign);
    if (whole == 0) {
        return std::nullopt;
    }
    SoundData data{format->channels, format->sampleRate, format->bits, {pcm.begin(), pcm.begin() + whole}};
    if (data.bitsPerSample == 16) {
        SwapToNative16(data.samples);
    }
    return data;
}

std::optional<SoundData> DecodeOggVorbis(std::span<const std::uint8_t> bytes) {
    VorbisMemory reader{bytes, 0};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, VorbisMemoryCallbacks()) != 0) {
        return std::nullopt;
    }
    // Made only once the open has succeeded, and declared after the reader, so the file is closed
    // while the reader its callbacks use still exists.
    const VorbisFileGuard guard{&file};
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->rate > kMaxSampleRate || !ValidLayout(info->channels, int(info->rate), 16)) {
        return std::nullopt;
    }
    SoundData data{info->channels, int(info->rate), 16, {}};
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) {
        // The claimed length only sizes the reservation; capping the frames first keeps the
        // product below from overflowing. Ten seconds of stereo at 44100 reserve 441000 * 2 * 2 =
        // 1,764,000 bytes.
        const auto frames = std::min<std::uint64_t>(std::uint64_t(total), kMaxDecodedBytes);
        data.samples.reserve(
            std::size_t(std::min<std::uint64_t>(frames * 2 * data.channels, kMaxDecodedBytes)));
    }
    if (!AppendVorbisPcm(file, data) || data.Frames() == 0) {
        return std::nullopt;
    }
    return data;
}

} // namespace platform
