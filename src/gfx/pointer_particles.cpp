/*
 * Drops coloured sparks around the mouse pointer at a steady pace. PointerParticles counts down
 * the mouse record's SparkleCounter and, when it runs out, has PointerParticleMake add a spark to
 * the record's list, then gives it a random colour and the trail's fade cycle. Moving and drawing
 * the list is left to its holder.
 */
#include "gfx/pointer_particles.hpp"
#include "gfx/sparks.hpp"

#include "common/host_input.hpp"
#include "common/mouse_record.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"
#include "gfx/color.hpp"
#include "gfx/particle.hpp"
#include "gfx/particle_list.hpp"
#include "platform/random.hpp"

namespace {

constexpr float kPointerSparkGravity = 0.0016f;
constexpr float kPointerSparkFade = 1000.0f; // ms, replaced by the trail's own fade cycle
constexpr int kFadeIn = 200;                 // ms
constexpr int kFadeHold = 300;
constexpr int kFadeOut = 1000;

} // namespace

int PointerParticles() {
    TMouseRecord& mouse = *HostInput()->MouseRecord();
    mouse.SparkleCounter -= Delta();
    if (mouse.SparkleCounter > 0.0f) {
        return 0;
    }
    // Added and not assigned, so the overshoot is kept: a counter at -0.5 with a SparkleLength of
    // 5 becomes 4.5.
    mouse.SparkleCounter += float(mouse.SparkleLength);
    platform::Random& random = platform::GameRandom();
    // With h at 45 the draw is 1 to 20, which puts the spark from 4 above to 15 below mouse.y.
    const int y = mouse.y + random.Int(1, mouse.h - 25) - 5;
    const int x = mouse.x + random.Int(1, mouse.w - 20) - 5;
    const std::shared_ptr<TParticle> spark =
        PointerParticleMake(float(x), float(y), sparkState.PointerParticle);
    if (!spark) {
        return 0;
    }
    // The floor of 100 keeps a spark from coming out nearly black.
    const int blue = random.Int(100, 255);
    const int green = random.Int(100, 255);
    const int red = random.Int(100, 255);
    spark->Color = TColor::Create(red, green, blue, 1.0f);
    spark->SetFade(kFadeIn, kFadeHold, kFadeOut);
    return 0;
}

std::shared_ptr<TParticle> PointerParticleMake(const float x, const float y,
                                               std::shared_ptr<TGameImage> image) {
    const std::shared_ptr<TParticleList>& trail = HostInput()->MouseRecord()->ParticleList;
    if (!trail) {
        return nullptr;
    }
    platform::Random& random = platform::GameRandom();
    const int direction = random.Int(0, 1) == 0 ? -1 : 1;
    const auto scale = float(random.Real(0.2, 0.5));
    const auto rotationSpeed = float(random.Real(0.2, 0.5));
    const auto dx = float(random.Real(-0.05, 0.05));
    return trail->AddNew(ccTrunc(x), ccTrunc(y), std::move(image), dx, 0.0f, kPointerSparkGravity,
                         kPointerSparkFade, 1, direction, rotationSpeed, scale, 0.0f, 0, 0);
}
