/*
 * Turns a WavSpec into the bytes of a WAV file: TonePcm makes the samples and MakeWav puts a
 * 44-byte header before them, with numbers stored low byte first. Header fields are written as
 * given, without checks, so a spec can also describe an inconsistent file.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

// Builds WAV files in memory for the audio tests.
namespace audio_test {

inline void PutLe16(std::vector<std::uint8_t>& out, const unsigned v) {
    out.push_back(std::uint8_t(v & 255));
    out.push_back(std::uint8_t((v >> 8) & 255));
}

inline void PutLe32(std::vector<std::uint8_t>& out, const std::uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

inline void PutTag(std::vector<std::uint8_t>& out, const std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Samples of a 440 Hz tone in the file's own encoding: unsigned 8-bit or little-endian signed 16-bit.
inline std::vector<std::uint8_t> TonePcm(const int channels, const int rate, const int bits,
                                         const int frames) {
    std::vector<std::uint8_t> pcm;
    for (int i = 0; i < frames * channels; ++i) {
        // The integer division gives all channels of a frame the same sample: in stereo, i = 6 and
        // i = 7 are both frame 3.
        const double v = std::sin(6.283185307 * 440.0 * (i / channels) / rate) * 0.5;
        if (bits == 8) {
            // Unsigned 8-bit silence is 128; at half amplitude the values stay within 65 to 191.
            pcm.push_back(std::uint8_t(128 + int(v * 127)));
        } else {
            PutLe16(pcm, unsigned(std::int16_t(v * 32767)) & 0xFFFF);
        }
    }
    return pcm;
}

struct WavSpec {
    int formatTag = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    int frames = 400;
    int blockAlign = -1; // -1: the right one
};

inline std::vector<std::uint8_t> MakeWav(const WavSpec& s, const std::vector<std::uint8_t>& pcm) {
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // Counts everything after this field: 36 header bytes plus the samples, so 836 for 400 mono
    // 16-bit frames.
    PutLe32(out, std::uint32_t(36 + pcm.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe32(out, 16);
    PutLe16(out, unsigned(s.formatTag));
    PutLe16(out, unsigned(s.channels));
    PutLe32(out, std::uint32_t(s.rate));
    // Any value from 0 up, even a wrong one, overrides the computed size.
    const int align = s.blockAlign >= 0 ? s.blockAlign : s.channels * s.bits / 8;
    PutLe32(out, std::uint32_t(s.rate * align));
    PutLe16(out, unsigned(align));
    PutLe16(out, unsigned(s.bits));
    PutTag(out, "data");
    PutLe32(out, std::uint32_t(pcm.size()));
    out.insert(out.end(), pcm.begin(), pcm.end());
    return out;
}

inline std::vector<std::uint8_t> MakeWav(const WavSpec& s) {
    return MakeWav(s, TonePcm(s.channels, s.rate, s.bits, s.frames));
}

} // namespace audio_test
