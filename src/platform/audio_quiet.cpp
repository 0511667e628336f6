#include "platform/audio_quiet.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace platform {

namespace {

// ALSA's error handler takes printf's arguments.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// OpenAL Soft loads ALSA, which prints its errors itself whatever OpenAL Soft's level. The library stays
// loaded, so the handler holds for the copy OpenAL Soft opens; without ALSA there is nothing to quiet.
void QuietAlsa() {
    void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (alsa == nullptr) {
        return;
    }
    if (const auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(IgnoreAlsaError);
    }
}

} // namespace

void QuietSoundLibraries() {
    // Set by the player, or by an earlier call that has quieted both already.
    if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) {
        return;
    }
    setenv("ALSOFT_LOGLEVEL", "0", 1);
    QuietAlsa();
}

} // namespace platform
