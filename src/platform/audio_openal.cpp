/*
 * Plays sounds through a pool of OpenAL sources, handing callers a slot index with a generation
 * number instead of the source itself. Claim picks or makes a slot and attaches a whole sound's
 * buffer, or starts a feed for a streamed one; the caller then starts it with Play, since a
 * claimed voice is only cued. The public calls on voices and the feeder thread's Feed loop take
 * the same mutex, and the private helpers expect it held. Close ends the thread, then frees the
 * sources, the buffers, the context and the device in that order.
 */
#include "platform/audio_openal.hpp"

#include "platform/audio_decode.hpp"
#include "platform/audio_openal_feed.hpp"
#include "platform/audio_quiet.hpp"
#include "platform/audio_stream.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <cmath>
#include <unordered_set>
#include <utility>

namespace platform {

// The open device and context, shared with the buffers made on them so that a buffer outliving the
// output knows not to touch OpenAL any more.
struct OpenALDevice {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Ids not yet deleted, so that Close can free those whose AudioBuffer is still held.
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

// A long sound's encoded data, which each voice playing it decodes through a feed of its own.
class OpenALStreamSound final : public AudioBuffer {
public:
    OpenALStreamSound(const OpenALDevice* device, EncodedSound bytes)
        : device_(device), bytes_(std::move(bytes)) {}

    const EncodedSound& Bytes() const { return bytes_; }
    const OpenALDevice* Device() const { return device_; }

private:
    const OpenALDevice* const device_;
    const EncodedSound bytes_;
};

// Gives null for a null pointer or a buffer of another type, so Claim turns both away: its own
// device is not null.
const OpenALDevice* DeviceOf(const AudioBuffer* buffer) {
    if (const auto* whole = dynamic_cast<const OpenALBuffer*>(buffer)) {
        return whole->Device();
    }
    if (const auto* streamed = dynamic_cast<const OpenALStreamSound*>(buffer)) {
        return streamed->Device();
    }
    return nullptr;
}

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
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return nullptr;
    }
    // The library's limiter otherwise runs on every output, and costs the mixer a logarithm and an
    // exponential for each sample even in silence: it is wanted only where samples are clamped to integers.
    // The game sends no sound to effects, and each of the library's voices would hold the state of two sends.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_DONT_CARE_SOFT, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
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

// The feeder starts running inside this constructor; feeder_ is declared last in the class so that
// the mutex, the slots and the condition variable it uses already exist.
OpenALBackend::OpenALBackend(std::shared_ptr<OpenALDevice> device)
    : device_(std::move(device)), feeder_([this](const std::stop_token stop) { Feed(stop); }) {}

OpenALBackend::~OpenALBackend() {
    Close();
}

std::shared_ptr<AudioBuffer> OpenALBackend::CreateBuffer(const SoundData& data) {
    const std::lock_guard lock(mutex_);
    if (!device_->open || data.Frames() == 0) {
        return nullptr;
    }
    // OpenAL keeps an error until it is read, so an old one is cleared first or it would be blamed
    // on alGenBuffers.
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

std::shared_ptr<AudioBuffer> OpenALBackend::CreateStream(const EncodedSound& bytes) {
    const std::lock_guard lock(mutex_);
    // The decoder opened here is dropped at once: it only shows that the data open, and Attach
    // opens a new one for each voice.
    if (!device_->open || !VorbisStream::Open(bytes)) {
        return nullptr;
    }
    return std::make_shared<OpenALStreamSound>(device_.get(), bytes);
}

VoiceHandle OpenALBackend::Claim(const std::shared_ptr<AudioBuffer>& buffer, const bool loop) {
    const std::lock_guard lock(mutex_);
    if (!device_->open || DeviceOf(buffer.get()) != device_.get()) {
        return {};
    }
    const int index = FreeSlot();
    if (index < 0) {
        return {};
    }
    // The reference is taken only after FreeSlot, which may append to slots_ and so move the slots
    // in memory.
    Slot& slot = slots_[std::size_t(index)];
    if (!Attach(slot, buffer, loop)) {
        Detach(slot);
        return {};
    }
    return {index, slot.generation};
}

void OpenALBackend::Release(const VoiceHandle voice) {
    const std::lock_guard lock(mutex_);
    if (Slot* slot = Find(voice)) {
        Detach(*slot);
    }
}

void OpenALBackend::Play(const VoiceHandle voice) {
    const std::lock_guard lock(mutex_);
    Slot* slot = Find(voice);
    if (slot == nullptr) {
        return;
    }
    const VoiceState state = StateOf(*slot);
    // alSourcePlay on a playing source would start it over from the beginning, and on a stopped
    // one would replay it, so only cued and paused voices get through.
    if (state != VoiceState::Cued && state != VoiceState::Paused) {
        return;
    }
    if (slot->feed) {
        slot->feed->Play();
    } else {
        alSourcePlay(slot->source);
    }
}

void OpenALBackend::Pause(const VoiceHandle voice) {
    const std::lock_guard lock(mutex_);
    Slot* slot = Find(voice);
    if (slot == nullptr || StateOf(*slot) != VoiceState::Playing) {
        return;
    }
    if (slot->feed) {
        slot->feed->Pause();
    } else {
        alSourcePause(slot->source);
    }
}

VoiceState OpenALBackend::State(const VoiceHandle voice) const {
    const std::lock_guard lock(mutex_);
    const Slot* slot = Find(voice);
    return slot != nullptr ? StateOf(*slot) : VoiceState::None;
}

void OpenALBackend::SetGain(const VoiceHandle voice, const float gain) {
    const std::lock_guard lock(mutex_);
    if (const Slot* slot = Find(voice)) {
        alSourcef(slot->source, AL_GAIN, gain);
    }
}

// The source sits on a unit circle around the listener, so a mono sound moves from ear to ear at an even
// loudness; stereo sounds are not placed by OpenAL and keep their own balance.
void OpenALBackend::SetPan(const VoiceHandle voice, const float pan) {
    const std::lock_guard lock(mutex_);
    if (const Slot* slot = Find(voice)) {
        // pan must lie within -1 to 1 for the root to exist. A pan of 0 gives (0, 0, -1), straight
        // ahead; 0.6 gives (0.6, 0, -0.8), still at distance 1.
        alSource3f(slot->source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    }
}

void OpenALBackend::SetPitch(const VoiceHandle voice, const float pitch) {
    const std::lock_guard lock(mutex_);
    if (const Slot* slot = Find(voice)) {
        alSourcef(slot->source, AL_PITCH, pitch);
    }
}

void OpenALBackend::Close() {
    // The thread is joined before the mutex is taken, because Feed must lock it again to leave its
    // wait; joining with it held would hang. A second call finds nothing to join and returns at
    // the open check.
    feeder_.request_stop();
    if (feeder_.joinable()) {
        feeder_.join();
    }
    const std::lock_guard lock(mutex_);
    if (!device_->open) {
        return;
    }
    for (Slot& slot : slots_) {
        Detach(slot);
        alDeleteSources(1, &slot.source);
    }
    slots_.clear();
    // OpenAL refuses to delete a buffer still attached to a source, so the sources go first.
    for (const ALuint id : device_->buffers) {
        alDeleteBuffers(1, &id);
    }
    device_->buffers.clear();
    device_->open = false;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

std::uint64_t OpenALBackend::Refilled() const {
    const std::lock_guard lock(mutex_);
    return refilled_;
}

OpenALBackend::Slot* OpenALBackend::Find(const VoiceHandle voice) {
    return const_cast<Slot*>(std::as_const(*this).Find(voice));
}

const OpenALBackend::Slot* OpenALBackend::Find(const VoiceHandle voice) const {
    if (!device_->open || voice.slot < 0 || voice.slot >= int(slots_.size())) {
        return nullptr;
    }
    const Slot& slot = slots_[std::size_t(voice.slot)];
    // A handle can outlive its claim: Detach raises the generation, so after slot 3 goes from
    // generation 5 to 6, the old handle {3, 5} finds null even if the slot is claimed again.
    return slot.claimed && slot.generation == voice.generation ? &slot : nullptr;
}

// A streamed voice that ran dry is still playing: the feeder starts it again with fresh samples.
VoiceState OpenALBackend::StateOf(const Slot& slot) const {
    if (slot.feed && slot.feed->RanDry()) {
        return VoiceState::Playing;
    }
    return ToVoiceState(SourceState(slot.source));
}

// Expects a detached slot and a buffer that passed Claim's device check, which leaves only two
// types and so makes the static_cast valid. On failure the slot stays marked as claimed and the
// caller must Detach it.
bool OpenALBackend::Attach(Slot& slot, const std::shared_ptr<AudioBuffer>& buffer, const bool loop) {
    slot.claimed = true;
    slot.buffer = buffer;
    if (const auto* streamed = dynamic_cast<const OpenALStreamSound*>(buffer.get())) {
        slot.feed = OpenALFeed::Start(slot.source, VorbisStream::Open(streamed->Bytes()), loop);
        return slot.feed != nullptr;
    }
    const auto* whole = static_cast<const OpenALBuffer*>(buffer.get());
    alSourcei(slot.source, AL_BUFFER, ALint(whole->Id()));
    alSourcei(slot.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    return true;
}

// An unused source first, then one whose sound has ended, and only then a new one.
int OpenALBackend::FreeSlot() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].claimed) {
            return int(i);
        }
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // StateOf reports a streamed voice that ran dry as playing, so it is not taken away here.
        // Detach makes the old handle stale.
        if (StateOf(slots_[i]) == VoiceState::Ended) {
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
    // Slots are only appended until Close, so an index in a handle keeps naming the same source.
    slots_.push_back({source, 0, false, nullptr, nullptr});
    return int(slots_.size()) - 1;
}

// The feed goes first, as its destructor still needs the source to let go of the buffers it
// deletes. The rewind returns the source to AL_INITIAL, which reads as Cued for the next claim,
// and the source drops its buffer before slot.buffer may destroy it.
void OpenALBackend::Detach(Slot& slot) {
    slot.feed.reset();
    alSourceStop(slot.source);
    alSourceRewind(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.buffer.reset();
    slot.claimed = false;
    ++slot.generation;
}

// Runs until the output closes; the lock is let go while it waits.
void OpenALBackend::Feed(const std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        for (Slot& slot : slots_) {
            if (slot.feed) {
                refilled_ += std::uint64_t(slot.feed->Refill());
            }
        }
        // The predicate is always false, so only the timeout or a stop request ends the wait;
        // request_stop in Close wakes it at once rather than after 200 ms.
        wake_.wait_for(lock, stop, FEED_PERIOD, [] { return false; });
    }
}

} // namespace platform
