#pragma once

#include "gfx/sprite.hpp"

#include <memory>

class TExplosionList;

// An animated sprite that plays its frames once and then takes itself out of its list.
class TExplosion : public TSprite {
public:
    static std::shared_ptr<TExplosion> Create(std::shared_ptr<TGameImage> picture, float px, float py);

    // Leaves its list, which may be the last owner: nothing of the explosion may be used after it.
    int Kill() override;
    int Move() override;
    // `frames` frames over `ms` milliseconds, counted in whole ticks.
    virtual int StartAnim(int ms, int frames);
    // One logic tick: motion, scale and rotation, then the count-down that ends in Kill.
    virtual int Manage();

    TExplosionList* Explosions = nullptr; // the list that holds it; that list clears this when it goes
};
