/*
 * Runs one step, such as moving, drawing or fading, over the particles of a group. Each particle
 * added through AddNew carries a bare pointer back to its list, which Clear and the destructor set
 * to null again. Manage is the whole logic tick, movement first and frame animation after it,
 * while Move and Animate offer the halves separately, so a caller uses either Manage or the pair
 * in a tick. Positions come either from the particle's own movement or from its original
 * coordinates, which ScaleCoords and ProcessScale scale into x and y.
 */
#include "gfx/particle_list.hpp"

#include "common/host_timing.hpp"
#include "common/numbers.hpp"
#include "gfx/particle.hpp"
#include "platform/collision.hpp"
#include "resources/game_image.hpp"

#include <cstdint>
#include <utility>
#include <vector>

// Particles are shared, so one held elsewhere can outlive the list; its back pointer must not keep
// pointing at freed memory.
TParticleList::~TParticleList() {
    for (const auto& particle : Elements()) {
        particle->Particles = nullptr;
    }
}

std::shared_ptr<TParticle> TParticleList::AddNew(const int x, const int y, std::shared_ptr<TGameImage> image,
                                                 const float dx, const float dy, const float ygravity,
                                                 const float fade, const int lightBlend, const int rotate,
                                                 const float rotationSpeed, const float scale,
                                                 const float scaleSpeed, const int life, const int first) {
    auto particle = TParticle::CreateSpecial(std::move(image), float(x), float(y), dx, dy, ygravity, fade,
                                             lightBlend, rotate, rotationSpeed, scale, scaleSpeed, life);
    particle->Particles = this;
    if (first == 0) {
        Add(particle);
        return particle;
    }
    // The platform list only appends: the others follow the new particle back in.
    std::vector<std::shared_ptr<TParticle>> behind;
    // These copies keep the particles alive while the list is emptied below.
    for (const auto& held : Elements()) {
        behind.push_back(held);
    }
    // The base class's Clear is called by name, because this class's own would null the back
    // pointers of particles that go straight back in.
    platform::List<TParticle>::Clear();
    Add(particle);
    // With A and B held and N new, the list ends as N, A, B.
    for (auto& held : behind) {
        Add(std::move(held));
    }
    return particle;
}

int TParticleList::Draw() {
    for (const auto& particle : Elements()) {
        particle->Draw();
    }
    return 0;
}

int TParticleList::Move() {
    for (const auto& particle : Elements()) {
        particle->Move();
    }
    return 0;
}

int TParticleList::Animate() {
    for (const auto& particle : Elements()) {
        // Anything but exactly 0 counts as waiting.
        if (particle->DelayCounter == 0.0f) {
            particle->ManageAnim();
        }
    }
    return 0;
}

int TParticleList::Manage() {
    for (const auto& particle : Elements()) {
        particle->Move();
        // Read after Move, so a change that Move makes to either value already counts in this
        // tick.
        if (particle->DelayCounter != 0.0f || particle->active == 0) {
            continue;
        }
        // ManageAnim stands first so that it runs whatever the flag says; with the operands
        // swapped, particles without KillAfterAnim would stop animating.
        if (particle->ManageAnim() != 0 && particle->KillAfterAnim != 0) {
            particle->Kill();
        }
    }
    return 0;
}

int TParticleList::FadeAll(const int length) {
    const float ticks = HostTiming()->CalcAnimLength(length);
    for (const auto& particle : Elements()) {
        // Length and counter start equal, which puts the fade at its beginning. UseAlpha goes on
        // with them, since sprite drawing passes alpha on only when it is set.
        particle->FadeLength = ticks;
        particle->FadeCounter = ticks;
        particle->UseAlpha = 1;
    }
    return 0;
}

int TParticleList::SetUseAlpha(const int flag) {
    for (const auto& particle : Elements()) {
        particle->UseAlpha = flag;
    }
    return 0;
}

int TParticleList::SetBaseScale(const float sx, const float sy) {
    for (const auto& particle : Elements()) {
        particle->BaseScaleX = sx;
        particle->BaseScaleY = sy;
    }
    return 0;
}

int TParticleList::EnableUpdateOriginalCoords() {
    for (const auto& particle : Elements()) {
        // A particle that already moves its original position is left alone, so a repeated call
        // does not overwrite its ox and oy with scaled coordinates.
        if (particle->UpdateOriginalCoords == 0) {
            particle->StoreOriginalCoords();
            particle->UpdateOriginalCoords = 1;
        }
    }
    return 0;
}

int TParticleList::ScaleCoords() {
    for (const auto& particle : Elements()) {
        particle->ScaleOriginalCoords();
    }
    return 0;
}

int TParticleList::AddOffsets(const float ox, const float oy) {
    for (const auto& particle : Elements()) {
        // Offsets add up over repeated calls, and the next ScaleCoords or ProcessScale overwrites
        // them.
        particle->x += ox;
        particle->y += oy;
    }
    return 0;
}

int TParticleList::ProcessScale(const float sx, const float sy, const float offsetX, const float offsetY) {
    for (const auto& particle : Elements()) {
        particle->BaseScaleX = sx;
        particle->BaseScaleY = sy;
        // Worked out from ox and not from x, so repeated calls do not build up: ox 100, sx 0.5 and
        // offsetX 20 give 70 each time.
        particle->x = particle->ox * sx + offsetX;
        particle->y = particle->oy * sy + offsetY;
    }
    return 0;
}

int TParticleList::Collide() {
    constexpr std::uint32_t kNoLayers = 0;
    constexpr std::uint32_t kLayer1 = 1;
    for (const auto& particle : Elements()) {
        if (particle->image && particle->image->image) {
            platform::CollideImage(particle->image->image, float(ccTrunc(particle->x)),
                                   float(ccTrunc(particle->y)), 0, kNoLayers, kLayer1, particle.get());
        }
    }
    return 0;
}

void TParticleList::Clear() {
    // Done before the base class empties the list, as afterwards there is nothing left to walk.
    for (const auto& particle : Elements()) {
        particle->Particles = nullptr;
    }
    platform::List<TParticle>::Clear();
}

std::shared_ptr<TParticle> TParticleList::Detach(const TParticle& particle) {
    for (const auto& held : Elements()) {
        if (held.get() == &particle) {
            // A copy of its own, because Remove drops the list's hold, which may be the last one.
            // The return straight after it also keeps the loop from going on over a changed list.
            std::shared_ptr<TParticle> taken = held;
            Remove(taken);
            return taken;
        }
    }
    return nullptr;
}
