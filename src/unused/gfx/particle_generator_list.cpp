/*
 * Holds generators that still have particles to make and drops one when its tick returns 1.
 */
#include "unused/gfx/particle_generator_list.hpp"

std::shared_ptr<TParticleGenerator> TParticleGeneratorList::Add(const float px, const float py, const int qty,
                                                                const float intervalMs,
                                                                TParticleGenerator::MakeParticleHook make) {
    auto generator = TParticleGenerator::Create(px, py, qty, intervalMs, std::move(make), 0, 0, 1);
    // A generator with nothing left is still returned to the caller, but the list takes no share
    // in it.
    if (generator->Qty > 0) {
        Add(generator);
    }
    return generator;
}

int TParticleGeneratorList::Manage() {
    for (const auto& generator : Elements()) {
        if (generator->Manage() == 1) {
            Remove(generator);
        }
    }
    return 0;
}
