#pragma once

#include <functional>

class TParticle;

// One timed stage of a particle's life: what the particle takes over when the stage begins (visibility,
// velocity, gravity, a fade cycle, spin, growth, scale, alpha and angle) and how long the stage lasts.
class TParticlePhase {
public:
    // Called with the particle when the stage's time is up.
    using PhaseHook = std::function<int(TParticle&)>;

    TParticlePhase() = default;
    virtual ~TParticlePhase() = default;

    // The fade cycle, in ms, that the stage starts. Returns 0.
    virtual int SetFade(int in, int sustain, int out);

    float Length = 0.0f; // logic ticks
    int Hidden = 0;
    float dx = 0.0f;
    float dy = 0.0f;
    int SetCoords = 0; // 1: the particle is put at (SetX, SetY)
    float SetX = 0.0f;
    float SetY = 0.0f;
    float xgravity = 0.0f;
    float ygravity = 0.0f;
    float FadeInMS = 0.0f;
    float FadeSustainMS = 0.0f;
    float FadeMS = 0.0f;
    int DoRotate = 0;
    float RotationSpeed = 0.0f;
    int SetAngle = 0; // not 0: the particle is turned to Angle
    float Angle = 0.0f;
    int DoScale = 0;
    float ScaleSpeed = 0.0f;
    float Scale = 0.0f; // not 0: both of the particle's scales
    int Alpha = -1;     // not -1: the particle's alpha
    PhaseHook UserFunction;
};
