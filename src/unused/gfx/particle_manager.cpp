/*
 * Passes the logic and drawing steps to an optional manager and shields the sprite layer's drawing
 * state from what it does.
 */
#include "unused/gfx/particle_manager.hpp"

#include "common/tick_delta.hpp"
#include "platform/draw_state.hpp"

int LogicParticleManager(TParticleEffectsManager* const manager) {
    if (manager) {
        manager->Update();
    }
    return 0;
}

int DrawParticleManager(TParticleEffectsManager* const manager) {
    // Read before Render, which is free to change these values.
    const platform::BlendMode blend = platform::GetBlend();
    const float scaleX = platform::GetScaleX();
    const float scaleY = platform::GetScaleY();
    const float alpha = platform::GetAlpha();
    const float rotation = platform::GetRotation();
    if (manager) {
        manager->Render(Delta());
    }
    platform::SetBlend(blend);
    platform::SetScale(scaleX, scaleY);
    platform::SetAlpha(alpha);
    platform::SetRotation(rotation);
    // The colour is not saved beforehand, so it ends as white whatever it was.
    platform::SetColor(255, 255, 255);
    return 0;
}
