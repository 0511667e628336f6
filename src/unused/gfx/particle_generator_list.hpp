#pragma once

#include "gfx/particle_generator.hpp"
#include "platform/containers.hpp"

#include <memory>

// The running particle generators, each dropped once it has made its last particle.
class TParticleGeneratorList : public platform::List<TParticleGenerator> {
public:
    using platform::List<TParticleGenerator>::Add;

    // A generator whose first particle is made at once; it joins the list only when it has more to make.
    std::shared_ptr<TParticleGenerator> Add(float px, float py, int qty, float intervalMs,
                                            TParticleGenerator::MakeParticleHook make);
    // One logic tick of every generator.
    int Manage();
};
