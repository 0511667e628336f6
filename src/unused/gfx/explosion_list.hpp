#pragma once

#include "platform/containers.hpp"
#include "unused/gfx/explosion.hpp"

#include <memory>

class TGameImage;

// The explosions on the screen; each leaves the list when its animation has run.
class TExplosionList : public platform::List<TExplosion> {
public:
    TExplosionList() = default;
    ~TExplosionList();

    std::shared_ptr<TExplosion> AddNew(int px, int py, std::shared_ptr<TGameImage> picture);
    int Draw();
    int Manage();
};
