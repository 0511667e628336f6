/*
 * Loads samples, stops channels and works out pan and pitch. The pitch functions build on each
 * other: a scale degree becomes a number of semitones, and that becomes a rate factor.
 */
#include "common/sound.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/screen_size.hpp"
#include "platform/audio.hpp"

#include <algorithm>
#include <array>
#include <cmath>

std::shared_ptr<platform::Sound> ccLoadSample(const std::string& path, const int flags) {
    std::shared_ptr<platform::Sound> sound = platform::LoadSound(vlLowerCaseDataPath(path), flags);
    if (!sound) {
        ccRunTimeError("Error loading sample " + path, 1);
        ccEndProgram();
    }
    return sound;
}

int ccStopChannel(const std::shared_ptr<platform::Channel>& channel) {
    if (channel) {
        channel->Stop();
    }
    return 0;
}

float ccCalcPan(const float x) {
    // Not clamped: a sound made off the screen gives a pan beyond 0.5 either way.
    return (x - float(ScreenWidth / 2)) / float(ScreenWidth);
}

double ccGetMusicalNote(const int n) {
    return std::pow(2.0, double(n) / 12.0);
}

double ccGetMusicalNoteInScaleC(const int degree) {
    // The degrees after which the major scale takes a whole tone instead of a semitone.
    constexpr std::array<int, 10> kWholeToneSteps{1, 2, 4, 5, 6, 8, 9, 11, 12, 13};
    const auto reached = std::count_if(kWholeToneSteps.begin(), kWholeToneSteps.end(),
                                       [degree](const int step) { return degree >= step; });
    // Each whole tone reached adds one semitone to the degree: degree 3 has passed 1 and 2, giving
    // 5 semitones, and degree 7 has passed five, giving 12.
    return ccGetMusicalNote(degree + int(reached));
}
