#pragma once

#include "platform/audio_stream.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Keeps one OpenAL source fed from a decoder through a short queue of buffers, each refilled once it has
// been played, so a long sound needs only a second of decoded samples at a time. Calls come from the game
// and from the output's feeder thread, one at a time.
class OpenALFeed {
public:
    static constexpr int BUFFERS = 4;
    static constexpr int BUFFER_MS = 250;

    // Queues the sound's start on the source, not yet playing; null when OpenAL gives no buffers or the
    // sound has no samples.
    static std::unique_ptr<OpenALFeed> Start(unsigned source, std::unique_ptr<VorbisStream> stream,
                                             bool loop);
    // Stops the source and frees the buffers.
    ~OpenALFeed();
    OpenALFeed(const OpenALFeed&) = delete;
    OpenALFeed& operator=(const OpenALFeed&) = delete;

    void Play();
    void Pause();
    // Decodes into the buffers the source has played and queues them again, and returns how many; starts
    // the source again when it ran dry while it was meant to play.
    int Refill();
    // True while the source has stopped only for want of samples, and more are coming.
    bool RanDry() const;

private:
    OpenALFeed(unsigned source, std::unique_ptr<VorbisStream> stream, bool loop);
    bool Queue(unsigned buffer);

    const unsigned source_;
    const std::unique_ptr<VorbisStream> stream_;
    const bool loop_;
    std::array<unsigned, BUFFERS> buffers_{};
    bool buffersMade_ = false;
    std::vector<std::uint8_t> block_;
    bool drained_ = false;
    bool wanted_ = false;
};

} // namespace platform
