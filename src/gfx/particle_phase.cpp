/*
 * Stores a stage's fade times as milliseconds, without converting them to ticks.
 */
#include "gfx/particle_phase.hpp"

int TParticlePhase::SetFade(const int in, const int sustain, const int out) {
    FadeInMS = float(in);
    FadeSustainMS = float(sustain);
    FadeMS = float(out);
    return 0;
}
