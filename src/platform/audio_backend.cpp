/*
 * Takes the encoded bytes from memory when the sound holds them and otherwise reads them from its
 * path; a failed read or decode gives null without CreateBuffer being called.
 */
#include "platform/audio_backend.hpp"

#include "platform/audio_decode.hpp"
#include "platform/files.hpp"

namespace platform {

std::shared_ptr<AudioBuffer> AudioBackend::CreateStream(const EncodedSound& sound) {
    const std::optional<std::vector<std::uint8_t>> file =
        sound.Bytes() ? std::nullopt : ReadFileBytes(sound.Path());
    const std::optional<SoundData> data = sound.Bytes() ? DecodeSound(*sound.Bytes())
                                          : file        ? DecodeSound(*file)
                                                        : std::nullopt;
    return data ? CreateBuffer(*data) : nullptr;
}

} // namespace platform
