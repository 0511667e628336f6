#include "platform/audio_backend.hpp"

#include "platform/audio_decode.hpp"

namespace platform {

std::shared_ptr<AudioBuffer> AudioBackend::CreateStream(const EncodedSound& bytes) {
    const std::optional<SoundData> data = DecodeSound(*bytes);
    return data ? CreateBuffer(*data) : nullptr;
}

} // namespace platform
