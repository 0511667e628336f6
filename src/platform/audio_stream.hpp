#pragma once

#include "platform/audio_encoded.hpp"
#include "platform/audio_vorbis_memory.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

// An open decoder on a long sound's Ogg Vorbis data, which it reads a little at a time from memory or from
// the file, so that music is never held decoded whole. Each voice playing the sound has its own.
class VorbisStream {
public:
    // Null when the data do not open as Ogg Vorbis of one or two channels (or the file does not open).
    static std::unique_ptr<VorbisStream> Open(EncodedSound sound);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // The length in frames, as the file states it.
    std::int64_t Frames() const { return frames_; }

    // Fills `out` with the next whole frames of 16-bit samples in the machine's byte order, going on from
    // the start when the end is reached and `loop` is set. Returns the bytes written: fewer than fit only
    // at the end of the sound, or where its data is broken (a looping sound then ends too).
    std::size_t Read(std::span<std::uint8_t> out, bool loop);

private:
    explicit VorbisStream(EncodedSound sound);
    bool OpenDecoder();
    std::size_t ReadOnce(std::span<std::uint8_t> out);

    const EncodedSound sound_;
    VorbisMemory reader_;
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace platform
