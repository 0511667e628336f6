#include "platform/audio_openal.hpp"

#include "platform/audio_decode.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <unordered_set>
#include <utility>

namespace platform {

// The open device and context, shared with the buffers made on them so that a buffer outliving the
// output knows not to touch OpenAL any more.
struct OpenALDevice {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unordered_set<ALuint> buffers;
    bool open = true;
};

namespace {

// An OpenAL buffer holding one sound's samples.
class OpenALBuffer final : public AudioBuffer {
public:
    OpenALBuffer(std::shared_ptr<OpenALDevice> device, const ALuint id)
        : device_(std::move(device)), id_(id) {}
    ~OpenALBuffer() override {
        if (device_->open) {
            alDeleteBuffers(1, &id_);
            device_->buffers.erase(id_);
        }
    }
    OpenALBuffer(const OpenALBuffer&) = delete;
    OpenALBuffer& operator=(const OpenALBuffer&) = delete;

    ALuint Id() const { return id_; }
    const OpenALDevice* Device() const { return device_.get(); }

private:
    const std::shared_ptr<OpenALDevice> device_;
    const ALuint id_;
};

ALenum FormatOf(const SoundData& data) {
    if (data.channels == 1) {
        return data.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    }
    return data.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

ALint SourceState(const ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

VoiceState ToVoiceState(const ALint state) {
    switch (state) {
    case AL_INITIAL:
        return VoiceState::Cued;
    case AL_PLAYING:
        return VoiceState::Playing;
    case AL_PAUSED:
        return VoiceState::Paused;
    default:
        return VoiceState::Ended;
    }
}

} // namespace

std::shared_ptr<OpenALBackend> OpenALBackend::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return nullptr;
    }
    auto state = std::make_shared<OpenALDevice>();
    state->device = device;
    state->context = context;
    return std::make_shared<OpenALBackend>(std::move(state));
}

OpenALBackend::OpenALBackend(std::shared_ptr<OpenALDevice> device) : device_(std::move(device)) {}

OpenALBackend::~OpenALBackend() {
    Close();
}

std::shared_ptr<AudioBuffer> OpenALBackend::CreateBuffer(const SoundData& data) {
    if (!device_->open || data.Frames() == 0) {
        return nullptr;
    }
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        return nullptr;
    }
    alBufferData(id, FormatOf(data), data.samples.data(), ALsizei(data.samples.size()), data.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return nullptr;
    }
    device_->buffers.insert(id);
    return std::make_shared<OpenALBuffer>(device_, id);
}

VoiceHandle OpenALBackend::Claim(const std::shared_ptr<AudioBuffer>& buffer, const bool loop) {
    const auto* al = dynamic_cast<const OpenALBuffer*>(buffer.get());
    if (!device_->open || al == nullptr || al->Device() != device_.get()) {
        return {};
    }
    const int index = FreeSlot();
    if (index < 0) {
        return {};
    }
    Slot& slot = slots_[std::size_t(index)];
    slot.claimed = true;
    slot.buffer = buffer;
    alSourcei(slot.source, AL_BUFFER, ALint(al->Id()));
    alSourcei(slot.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    return {index, slot.generation};
}

void OpenALBackend::Release(const VoiceHandle voice) {
    if (Slot* slot = Find(voice)) {
        Detach(*slot);
    }
}

void OpenALBackend::Play(const VoiceHandle voice) {
    const VoiceState state = State(voice);
    if (state == VoiceState::Cued || state == VoiceState::Paused) {
        alSourcePlay(Find(voice)->source);
    }
}

void OpenALBackend::Pause(const VoiceHandle voice) {
    if (State(voice) == VoiceState::Playing) {
        alSourcePause(Find(voice)->source);
    }
}

VoiceState OpenALBackend::State(const VoiceHandle voice) const {
    const Slot* slot = Find(voice);
    return slot != nullptr ? ToVoiceState(SourceState(slot->source)) : VoiceState::None;
}

void OpenALBackend::SetGain(const VoiceHandle voice, const float gain) {
    if (const Slot* slot = Find(voice)) {
        alSourcef(slot->source, AL_GAIN, gain);
    }
}

// The source sits on a unit circle around the listener, so a mono sound moves from ear to ear at an even
// loudness; stereo sounds are not placed by OpenAL and keep their own balance.
void OpenALBackend::SetPan(const VoiceHandle voice, const float pan) {
    if (const Slot* slot = Find(voice)) {
        alSource3f(slot->source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    }
}

void OpenALBackend::SetPitch(const VoiceHandle voice, const float pitch) {
    if (const Slot* slot = Find(voice)) {
        alSourcef(slot->source, AL_PITCH, pitch);
    }
}

void OpenALBackend::Close() {
    if (!device_->open) {
        return;
    }
    for (Slot& slot : slots_) {
        Detach(slot);
        alDeleteSources(1, &slot.source);
    }
    slots_.clear();
    for (const ALuint id : device_->buffers) {
        alDeleteBuffers(1, &id);
    }
    device_->buffers.clear();
    device_->open = false;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

OpenALBackend::Slot* OpenALBackend::Find(const VoiceHandle voice) {
    return const_cast<Slot*>(std::as_const(*this).Find(voice));
}

const OpenALBackend::Slot* OpenALBackend::Find(const VoiceHandle voice) const {
    if (!device_->open || voice.slot < 0 || voice.slot >= int(slots_.size())) {
        return nullptr;
    }
    const Slot& slot = slots_[std::size_t(voice.slot)];
    return slot.claimed && slot.generation == voice.generation ? &slot : nullptr;
}

// An unused source first, then one whose sound has ended, and only then a new one.
int OpenALBackend::FreeSlot() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].claimed) {
            return int(i);
        }
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (SourceState(slots_[i].source) == AL_STOPPED) {
            Detach(slots_[i]);
            return int(i);
        }
    }
    return int(slots_.size()) < MAX_SOURCES ? AddSlot() : -1;
}

int OpenALBackend::AddSlot() {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return -1;
    }
    // Placement is by pan alone: no distance fading.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    slots_.push_back({source, 0, false, nullptr});
    return int(slots_.size()) - 1;
}

void OpenALBackend::Detach(Slot& slot) {
    alSourceStop(slot.source);
    alSourceRewind(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.buffer.reset();
    slot.claimed = false;
    ++slot.generation;
}

} // namespace platform
