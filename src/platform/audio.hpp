#pragma once

#include "platform/audio_channel.hpp"
#include "platform/audio_sound.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The audio layer: the driver in use, and the sounds and channels made on it. Until a driver has started
// (or after it failed or was closed) the layer is silent: sounds still load and channels take every call.
// Sounds and channels stay tied to the driver in use when they were made, and fall silent when it closes.

// Makes the OpenAL driver selectable; its name is "OpenAL".
void EnableOpenALDrivers();
// Closes the driver in use and starts the named one (compared without regard to case); true when it
// started. Naming the driver already running keeps it as it is. On failure the layer is silent; the first
// device that cannot be opened in a run says on standard error that the game plays without sound.
bool SetAudioDriver(std::string_view name);
// Ends all output and frees the device; the layer is silent afterwards.
void CloseAudio();
// Whether the layer is silent: its channels never play, so no sound of theirs ever ends.
bool AudioSilent();
// The layer as the program starts: silent, with the OpenAL driver not selectable until enabled.
void ResetAudioLayer();
// Closes the driver in use and sends every sound and channel made from now on to `backend`; null makes
// the layer silent. Tests put a fake output in this way.
void SetAudioBackend(std::shared_ptr<AudioBackend> backend);

// Null when the file is missing or does not decode as WAV or Ogg Vorbis. flags: SOUND_LOOP or 0. Ogg Vorbis
// sounds over 10 s long (the music) are decoded as they play, so damage deep inside one ends it there; one
// loaded from a file is read from that file as it plays, and one from memory keeps a copy of the bytes.
std::shared_ptr<Sound> LoadSound(const std::string& path, int flags);
std::shared_ptr<Sound> LoadSoundFromMemory(std::span<const std::uint8_t> bytes, int flags);

// A new idle channel.
std::shared_ptr<Channel> AllocChannel();
// Cues the sound into the channel, or into a newly allocated one when none is given, and returns it.
std::shared_ptr<Channel> CueSound(const Sound& sound, std::shared_ptr<Channel> channel = nullptr);

} // namespace platform
