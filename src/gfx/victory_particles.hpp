#pragma once

#include <memory>

class TGameImage;
class TParticle;
class TParticleList;

// The fireworks over a finished level: bursts of coloured, additive sparks that shoot up and fall back.
// The play field owns their timing and the list; these make the sparks.

// The fireworks' sparks: null while no level has finished; the play field drops it when a level starts,
// makes it when the level-complete banner starts, moves it every logic tick, draws it with the level's end
// and fades it out when the results appear.
extern std::shared_ptr<TParticleList> VictoryParticles;
// The millisecond clock's reading at the last burst; kept by the play field.
extern int LastVictoryParticle;

// One burst at (x, y): amount x the "Particles" setting / 100 sparks of the image, each of a random
// colour. Nothing while there is no VictoryParticles. Returns 0.
int VictoryParticlesMake(float x, float y, std::shared_ptr<TGameImage> image, int amount);
// One spark in VictoryParticles, thrown up and sideways at random, spinning, fading out over a second;
// null while there is no list.
std::shared_ptr<TParticle> VictoryParticleMake(float x, float y, std::shared_ptr<TGameImage> image);
