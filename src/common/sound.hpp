#pragma once

#include <memory>
#include <string>

namespace platform {
class Channel;
class Sound;
} // namespace platform

// Loading sounds and the small sums around playing them.

// Loads the sound at its data path (flags: 1 loops). A sound that cannot be loaded is fatal: "Error loading
// sample " + the path as given; never returns null.
std::shared_ptr<platform::Sound> ccLoadSample(const std::string& path, int flags);

// Stops the channel; a null channel is ignored. Returns 0.
int ccStopChannel(const std::shared_ptr<platform::Channel>& channel);

// The stereo pan of a sound made at x on the logical screen: -0.5 at the left edge, 0.5 at the right.
float ccCalcPan(float x);

// The playback-rate factor that raises a sound by n semitones (lowers it for negative n).
double ccGetMusicalNote(int n);
// The rate factor of a degree of the major scale over two octaves: degree 7 doubles the rate, 14
// quadruples it; above 14 each degree adds a semitone, below 0 each degree is one semitone.
double ccGetMusicalNoteInScaleC(int degree);
