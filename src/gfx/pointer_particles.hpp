#pragma once

#include <memory>

class TGameImage;
class TParticle;

// The pointer trail of the menu screens: a steady drizzle of small coloured sparks falling away from the
// game's mouse pointer, kept in the mouse record's particle list; its picture is sparkState.PointerParticle.

// The trail's step, installed as the mouse record's ParticleFunc: one spark near the pointer every
// SparkleLength logic ticks, fading in, holding and fading out. Returns 0.
int PointerParticles();
// One spark in the mouse record's ParticleList, drifting down and spinning slowly; null when the record
// has no list.
std::shared_ptr<TParticle> PointerParticleMake(float x, float y, std::shared_ptr<TGameImage> image);
