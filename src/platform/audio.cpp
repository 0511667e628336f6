#include "platform/audio.hpp"

#include "platform/audio_decode.hpp"
#include "platform/audio_null.hpp"
#include "platform/audio_openal.hpp"
#include "platform/audio_stream.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view OPENAL_DRIVER = "OpenAL";

// Ogg Vorbis sounds longer than this (the music) are decoded as they play instead of held decoded whole.
constexpr int STREAM_AFTER_SECONDS = 10;

// The layer's one piece of state: which output the game's sounds and channels go to.
struct AudioLayer {
    std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    bool openALEnabled = false;
    bool openALRunning = false;
    bool silenceSaid = false;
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

bool IsLongVorbis(const EncodedSound& sound) {
    const std::unique_ptr<VorbisStream> stream = VorbisStream::Open(sound);
    return stream && stream->Frames() > std::int64_t(stream->SampleRate()) * STREAM_AFTER_SECONDS;
}

std::shared_ptr<Sound> WithBuffer(std::shared_ptr<AudioBuffer> buffer, const int flags) {
    if (!buffer) {
        return nullptr;
    }
    return std::make_shared<Sound>(std::move(buffer), (flags & SOUND_LOOP) != 0);
}

// A long sound keeps its file's bytes for the voices to decode as they play; any other is decoded whole.
std::shared_ptr<Sound> MakeSound(std::vector<std::uint8_t> bytes, const int flags) {
    AudioBackend& backend = *Layer().backend;
    const EncodedSound sound(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
    if (IsLongVorbis(sound)) {
        return WithBuffer(backend.CreateStream(sound), flags);
    }
    const std::optional<SoundData> data = DecodeSound(*sound.Bytes());
    return WithBuffer(data ? backend.CreateBuffer(*data) : nullptr, flags);
}

// A machine without a sound device hears it once: the game tries the driver again at each change of it.
void SayPlayingWithoutSound() {
    AudioLayer& layer = Layer();
    if (!layer.silenceSaid) {
        layer.silenceSaid = true;
        PrintError("Glassfall: no sound device could be opened; the game plays without sound.");
    }
}

// The output's feeder thread must end before the program's static objects and OpenAL itself are torn down.
void CloseAudioAtExit() {
    static const bool registered = std::atexit([] { CloseAudio(); }) == 0;
    static_cast<void>(registered);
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
        SayPlayingWithoutSound();
        return false;
    }
    layer.backend = std::move(openAL);
    layer.openALRunning = true;
    CloseAudioAtExit();
    return true;
}

void CloseAudio() {
    AudioLayer& layer = Layer();
    layer.backend->Close();
    layer.backend = std::make_shared<NullAudioBackend>();
    layer.openALRunning = false;
}

bool AudioSilent() {
    return dynamic_cast<const NullAudioBackend*>(Layer().backend.get()) != nullptr;
}

void ResetAudioLayer() {
    CloseAudio();
    Layer().openALEnabled = false;
    Layer().silenceSaid = false;
}

void SetAudioBackend(std::shared_ptr<AudioBackend> backend) {
    CloseAudio();
    if (backend) {
        Layer().backend = std::move(backend);
    }
}

std::shared_ptr<Sound> LoadSound(const std::string& path, const int flags) {
    // A long sound is read from its file as it plays, so no music track's bytes stay in memory.
    const EncodedSound file = EncodedSound::FromFile(path);
    if (IsLongVorbis(file)) {
        return WithBuffer(Layer().backend->CreateStream(file), flags);
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path);
    return bytes ? MakeSound(std::move(*bytes), flags) : nullptr;
}

std::shared_ptr<Sound> LoadSoundFromMemory(const std::span<const std::uint8_t> bytes, const int flags) {
    return MakeSound(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), flags);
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
