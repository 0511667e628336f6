#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A whole sound decoded to PCM, ready to hand to the output: 8-bit samples are unsigned, 16-bit samples
// signed in the machine's byte order, channels interleaved.
struct SoundData {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::uint8_t> samples;

    int Frames() const;
};

// Decodes a WAV (PCM, 8 or 16 bits, mono or stereo) or Ogg Vorbis file held in memory, told apart by their
// leading bytes; nothing when the bytes are neither or do not decode.
std::optional<SoundData> DecodeSound(std::span<const std::uint8_t> bytes);

std::optional<SoundData> DecodeWav(std::span<const std::uint8_t> bytes);
std::optional<SoundData> DecodeOggVorbis(std::span<const std::uint8_t> bytes);

} // namespace platform
