/*
 * Makes and copies the stages of a slide.
 */
#include "unused/gfx/transition_effect.hpp"

#include "common/host_timing.hpp"
#include "common/numbers.hpp"

std::shared_ptr<TTransitionEffect> TTransitionEffect::Create(const int kind, const int ms) {
    auto effect = std::make_shared<TTransitionEffect>();
    effect->EffectType = kind;
    effect->Length = ccTrunc(HostTiming()->CalcAnimLength(ms));
    return effect;
}

// The copy is a plain TTransitionEffect, so a derived class with fields of its own must override
// this.
std::shared_ptr<TTransitionEffect> TTransitionEffect::CreateCopy() const {
    auto copy = std::make_shared<TTransitionEffect>();
    *copy = *this;
    return copy;
}
