/*
 * Counts an explosion's life down in ticks and ends it by unlinking the sprite from its list.
 * StartAnim sets the counter that Manage lowers, and Kill runs when it reaches zero.
 */
#include "unused/gfx/explosion.hpp"

#include "common/host_timing.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"
#include "unused/gfx/explosion_list.hpp"

std::shared_ptr<TExplosion> TExplosion::Create(std::shared_ptr<TGameImage> picture, const float px,
                                               const float py) {
    auto explosion = std::make_shared<TExplosion>();
    explosion->SetImage(std::move(picture));
    explosion->SetPosition(px, py);
    return explosion;
}

int TExplosion::Kill() {
    // The link is copied and cleared first, because Remove may destroy this object; a second Kill
    // then finds null and does nothing.
    TExplosionList* const list = Explosions;
    Explosions = nullptr;
    if (list) {
        // A key that owns nothing: the list compares by address.
        list->Remove(std::shared_ptr<TExplosion>(std::shared_ptr<TExplosion>(), this));
    }
    return 0;
}

int TExplosion::Move() {
    return TSprite::Move();
}

int TExplosion::StartAnim(const int ms, const int frames) {
    AnimLength = ccTrunc(HostTiming()->CalcAnimLength(ms));
    AnimCounter = float(AnimLength);
    FramesTotal = frames;
    return 0;
}

int TExplosion::Manage() {
    Move();
    ManageScale();
    ManageRotation();
    // Counted after the motion, so the final tick still moves the sprite.
    AnimCounter -= Delta();
    if (AnimCounter <= 0.0f) {
        Kill();
    }
    return 0;
}
