#pragma once

namespace platform {

// Keeps the sound libraries' own reports out of a normal run: on a machine without a sound card OpenAL
// Soft and ALSA print some twenty lines for each device the game tries to open, where the audio layer says
// once that the game plays without sound. A player who sets ALSOFT_LOGLEVEL reads them all, as before.
// Called before each opening of a device.
void QuietSoundLibraries();

} // namespace platform
