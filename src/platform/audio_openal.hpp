#pragma once

#include "platform/audio_backend.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

struct OpenALDevice;
class OpenALFeed;

// Output through OpenAL Soft on the default device. Sources are pooled: a source whose sound has ended or
// been released serves the next cue, so any number of effects can be played over a session. Long sounds
// are streamed: a feeder thread of the output keeps each such voice's queue of buffers filled, so a long
// frame of the game never lets the music run dry.
class OpenALBackend final : public AudioBackend {
public:
    // Most sources the pool ever holds; OpenAL Soft's default limit.
    static constexpr int MAX_SOURCES = 256;
    // How often the feeder thread refills the streamed voices: well within the queue's second of samples,
    // and seldom enough that its waking costs little beside the decoding.
    static constexpr std::chrono::milliseconds FEED_PERIOD{200};

    // Null when no device or context can be opened.
    static std::shared_ptr<OpenALBackend> Open();
    explicit OpenALBackend(std::shared_ptr<OpenALDevice> device);
    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    std::shared_ptr<AudioBuffer> CreateBuffer(const SoundData& data) override;
    std::shared_ptr<AudioBuffer> CreateStream(const EncodedSound& bytes) override;
    VoiceHandle Claim(const std::shared_ptr<AudioBuffer>& buffer, bool loop) override;
    void Release(VoiceHandle voice) override;
    void Play(VoiceHandle voice) override;
    void Pause(VoiceHandle voice) override;
    VoiceState State(VoiceHandle voice) const override;
    void SetGain(VoiceHandle voice, float gain) override;
    void SetPan(VoiceHandle voice, float pan) override;
    void SetPitch(VoiceHandle voice, float pitch) override;
    void Close() override;

    // Buffers the feeder has queued again once played, over every streamed voice since the output opened:
    // how tests see a stream play on past its queue.
    std::uint64_t Refilled() const;

private:
    struct Slot {
        unsigned source = 0;
        std::uint32_t generation = 0;
        bool claimed = false;
        std::shared_ptr<AudioBuffer> buffer;
        std::unique_ptr<OpenALFeed> feed;
    };

    Slot* Find(VoiceHandle voice);
    const Slot* Find(VoiceHandle voice) const;
    VoiceState StateOf(const Slot& slot) const;
    bool Attach(Slot& slot, const std::shared_ptr<AudioBuffer>& buffer, bool loop);
    int FreeSlot();
    int AddSlot();
    void Detach(Slot& slot);
    void Feed(std::stop_token stop);

    std::shared_ptr<OpenALDevice> device_;
    std::vector<Slot> slots_;
    // Guards the slots and every OpenAL call on them against the feeder thread.
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::uint64_t refilled_ = 0;
    std::jthread feeder_;
};

} // namespace platform
