#pragma once

#include <memory>

namespace platform {

class AudioBuffer;

// Load flag: the sound starts again at its end until its channel is paused or stopped.
constexpr int SOUND_LOOP = 1;

// A loaded sound, shared by every channel that plays it; made by the audio layer's loaders.
class Sound {
public:
    Sound(std::shared_ptr<AudioBuffer> buffer, bool loops) : buffer_(std::move(buffer)), loops_(loops) {}
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool Loops() const { return loops_; }
    const std::shared_ptr<AudioBuffer>& Buffer() const { return buffer_; }

private:
    const std::shared_ptr<AudioBuffer> buffer_;
    const bool loops_;
};

} // namespace platform
