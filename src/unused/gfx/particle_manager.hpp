#pragma once

// A particle-effects engine that could be plugged into the sprite layer. The game ships none, so the two
// functions below are always handed null and only keep the drawing state as they found it.
class TParticleEffectsManager {
public:
    virtual ~TParticleEffectsManager() = default;

    virtual void Update() = 0;
    // `tween`: how far the drawing lies between two logic ticks.
    virtual void Render(float tween) = 0;
};

// Updates the manager, when there is one. Returns 0.
int LogicParticleManager(TParticleEffectsManager* manager);
// Has the manager draw, when there is one, then puts the blend, scale, alpha and rotation back as they were
// and the colour to white. Returns 0.
int DrawParticleManager(TParticleEffectsManager* manager);
