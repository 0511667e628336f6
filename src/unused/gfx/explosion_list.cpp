/*
 * Owns explosions and keeps their back links in step, so that each can remove itself when its
 * count-down ends.
 */
#include "unused/gfx/explosion_list.hpp"

TExplosionList::~TExplosionList() {
    for (const auto& explosion : Elements()) {
        explosion->Explosions = nullptr;
    }
}

std::shared_ptr<TExplosion> TExplosionList::AddNew(const int px, const int py,
                                                   std::shared_ptr<TGameImage> picture) {
    auto explosion = TExplosion::Create(std::move(picture), float(px), float(py));
    // Kill finds the list through this link; an explosion added without it would stay listed after
    // its animation.
    explosion->Explosions = this;
    Add(explosion);
    return explosion;
}

int TExplosionList::Draw() {
    for (const auto& explosion : Elements()) {
        explosion->Draw();
    }
    return 0;
}

int TExplosionList::Manage() {
    for (const auto& explosion : Elements()) {
        explosion->Manage();
    }
    return 0;
}
