/*
 * Hands out a fresh, empty AudioBuffer for each load, ignoring the data, so loading succeeds.
 */
#include "platform/audio_null.hpp"

namespace platform {

std::shared_ptr<AudioBuffer> NullAudioBackend::CreateBuffer(const SoundData&) {
    return std::make_shared<AudioBuffer>();
}

std::shared_ptr<AudioBuffer> NullAudioBackend::CreateStream(const EncodedSound&) {
    return std::make_shared<AudioBuffer>();
}

} // namespace platform
