/*
 * Throws bursts of sparks into sparkState.VictoryParticles. VictoryParticlesMake works out how
 * many sparks a burst gets, has VictoryParticleMake add them one by one, and then gives each its
 * colour. Both draw from the same random generator and do nothing without the list.
 */
#include "gfx/victory_particles.hpp"
#include "gfx/sparks.hpp"

#include "common/host_player.hpp"
#include "common/numbers.hpp"
#include "gfx/color.hpp"
#include "gfx/particle.hpp"
#include "gfx/particle_list.hpp"
#include "platform/random.hpp"

namespace {

constexpr float kSparkFade = 1000.0f; // ms
constexpr float kSparkGravity = 0.01f;

} // namespace

int VictoryParticlesMake(const float x, const float y, std::shared_ptr<TGameImage> image, const int amount) {
    if (!sparkState.VictoryParticles) {
        return 0;
    }
    platform::Random& random = platform::GameRandom();
    // Whole numbers keep exact shares exact: 50 sparks at 70 % are 35, not 34.
    const int sparks = amount * HostPlayer()->ParticleAmount() / 100;
    for (int made = 0; made < sparks; ++made) {
        // The image goes in as a copy since later rounds need it again. The check above rules out
        // the null returned for a missing list.
        const std::shared_ptr<TParticle> spark = VictoryParticleMake(x, y, image);
        const int blue = random.Int(100, 255);
        const int green = random.Int(100, 255);
        const int red = random.Int(100, 255);
        spark->Color = TColor::Create(red, green, blue, 1.0f);
    }
    return 0;
}

std::shared_ptr<TParticle> VictoryParticleMake(const float x, const float y,
                                               std::shared_ptr<TGameImage> image) {
    if (!sparkState.VictoryParticles) {
        return nullptr;
    }
    platform::Random& random = platform::GameRandom();
    const int direction = random.Int(0, 1) == 0 ? -1 : 1;
    // Separate statements fix the order of the random draws; as call arguments they could be
    // evaluated in any order.
    const auto scale = float(random.Real(0.3, 1.0));
    const auto rotationSpeed = float(random.Real(0.5, 3.0));
    const auto dy = float(random.Real(-2.0, 0.0));
    const auto dx = float(random.Real(-1.5, 1.5));
    return sparkState.VictoryParticles->AddNew(ccTrunc(x), ccTrunc(y), std::move(image), dx, dy,
                                               kSparkGravity, kSparkFade, 1, direction, rotationSpeed, scale,
                                               0.0f, 0, 0);
}
