#include "platform/audio.hpp"

#include "platform/audio_decode.hpp"
#include "platform/audio_null.hpp"
#include "platform/audio_openal.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view OPENAL_DRIVER = "OpenAL";

// The layer's one piece of state: which output the game's sounds and channels go to.
struct AudioLayer {
    std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    bool openALEnabled = false;
    bool openALRunning = false;
};

AudioLayer& Layer() {
    static AudioLayer layer;
    return layer;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](const unsigned char x, const unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

void EnableOpenALDrivers() {
    Layer().openALEnabled = true;
}

bool SetAudioDriver(const std::string_view name) {
    AudioLayer& layer = Layer();
    const bool wantsOpenAL = layer.openALEnabled && SameName(name, OPENAL_DRIVER);
    if (wantsOpenAL && layer.openALRunning) {
        return true;
    }
    CloseAudio();
    if (!wantsOpenAL) {
        return false;
    }
    std::shared_ptr<OpenALBackend> openAL = OpenALBackend::Open();
    if (!openAL) {
        return false;
    }
    layer.backend = std::move(openAL);
    layer.openALRunning = true;
    return true;
}

void CloseAudio() {
    AudioLayer& layer = Layer();
    layer.backend->Close();
    layer.backend = std::make_shared<NullAudioBackend>();
    layer.openALRunning = false;
}

void SetAudioBackend(std::shared_ptr<AudioBackend> backend) {
    CloseAudio();
    if (backend) {
        Layer().backend = std::move(backend);
    }
}

std::shared_ptr<Sound> LoadSound(const std::string& path, const int flags) {
    return LoadSoundFromMemory(ReadWholeFile(path), flags);
}

std::shared_ptr<Sound> LoadSoundFromMemory(const std::span<const std::uint8_t> bytes, const int flags) {
    const std::optional<SoundData> data = DecodeSound(bytes);
    if (!data) {
        return nullptr;
    }
    std::shared_ptr<AudioBuffer> buffer = Layer().backend->CreateBuffer(*data);
    if (!buffer) {
        return nullptr;
    }
    return std::make_shared<Sound>(std::move(buffer), (flags & SOUND_LOOP) != 0);
}

std::shared_ptr<Channel> AllocChannel() {
    return std::make_shared<Channel>(Layer().backend);
}

std::shared_ptr<Channel> CueSound(const Sound& sound, std::shared_ptr<Channel> channel) {
    if (!channel) {
        channel = AllocChannel();
    }
    channel->Cue(sound);
    return channel;
}

} // namespace platform
