#pragma once

#include <memory>

class TGameImage;
class TParticle;
class TParticleList;

// The fireworks over a finished level: bursts of coloured, additive sparks that shoot up and fall back.
// The play field owns their timing and the list (sparkState.VictoryParticles); these make the sparks.

// One burst at (x, y): amount x the "Particles" setting / 100 sparks of the image, each of a random
// colour. Nothing while there is no VictoryParticles. Returns 0.
int VictoryParticlesMake(float x, float y, std::shared_ptr<TGameImage> image, int amount);
// One spark in VictoryParticles, thrown up and sideways at random, spinning, fading out over a second;
// null while there is no list.
std::shared_ptr<TParticle> VictoryParticleMake(float x, float y, std::shared_ptr<TGameImage> image);
