/*
 * Streams a decoder into one source through a few buffers used in turn: Start fills and queues
 * them, Refill takes back the played ones, and Queue decodes the next block into each. Two flags
 * steer it: wanted_ records whether the voice should be sounding, drained_ that the decoder came
 * up short. Together they let RanDry tell a late refill from a finished sound.
 */
#include "platform/audio_openal_feed.hpp"

#include <AL/al.h>

namespace platform {

namespace {

ALint SourceInt(const ALuint source, const ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

} // namespace

std::unique_ptr<OpenALFeed> OpenALFeed::Start(const unsigned source, std::unique_ptr<VorbisStream> stream,
                                              const bool loop) {
    if (!stream) {
        return nullptr;
    }
    std::unique_ptr<OpenALFeed> feed(new OpenALFeed(source, std::move(stream), loop));
    alGetError();
    alGenBuffers(BUFFERS, feed->buffers_.data());
    if (alGetError() != AL_NO_ERROR) {
        return nullptr;
    }
    feed->buffersMade_ = true;
    alSourcei(source, AL_BUFFER, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    int queued = 0;
    for (const ALuint buffer : feed->buffers_) {
        queued += feed->Queue(buffer) ? 1 : 0;
    }
    return queued > 0 ? std::move(feed) : nullptr;
}

// stream_ is declared before block_, so the size can be read from it after the move. At 44100 Hz
// stereo a block is 44100 * 250 / 1000 = 11025 frames, times 2 channels and 2 bytes, 44100 bytes.
OpenALFeed::OpenALFeed(const unsigned source, std::unique_ptr<VorbisStream> stream, const bool loop)
    : source_(source), stream_(std::move(stream)), loop_(loop),
      block_(std::size_t(stream_->SampleRate()) * BUFFER_MS / 1000 * std::size_t(stream_->Channels()) * 2) {}

OpenALFeed::~OpenALFeed() {
    if (buffersMade_) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteBuffers(BUFFERS, buffers_.data());
    }
}

void OpenALFeed::Play() {
    wanted_ = true;
    alSourcePlay(source_);
}

void OpenALFeed::Pause() {
    wanted_ = false;
    alSourcePause(source_);
}

int OpenALFeed::Refill() {
    int refilled = 0;
    for (ALint played = SourceInt(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        refilled += Queue(buffer) ? 1 : 0;
    }
    if (wanted_ && SourceInt(source_, AL_SOURCE_STATE) == AL_STOPPED &&
        SourceInt(source_, AL_BUFFERS_QUEUED) > 0) {
        alSourcePlay(source_);
    }
    return refilled;
}

bool OpenALFeed::RanDry() const {
    return wanted_ && !drained_ && SourceInt(source_, AL_SOURCE_STATE) == AL_STOPPED;
}

// False once the sound has ended: the buffer then stays out of the queue.
bool OpenALFeed::Queue(const unsigned buffer) {
    if (drained_) {
        return false;
    }
    const std::size_t got = stream_->Read(block_, loop_);
    // A short read marks the end, though its samples are still queued. A sound that fills its last
    // block exactly is found out one read later, when got is 0.
    drained_ = got < block_.size();
    if (got == 0) {
        return false;
    }
    const ALenum format = stream_->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, block_.data(), ALsizei(got), stream_->SampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

} // namespace platform
