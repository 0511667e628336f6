/*
 * Tests timed particle generators, explosions that remove themselves from their list, and the
 * calls that run an outside particle manager. The list makes the first particle itself when a
 * generator is added; Manage makes the others as their interval runs out. A hook records tick and
 * position, so the tests can compare whole schedules. For the manager, a subclass upsets the
 * drawing state on purpose to show that the state is put back around it.
 */
#include "unused/gfx/explosion_list.hpp"
#include "unused/gfx/particle_generator_list.hpp"
#include "unused/gfx/particle_manager.hpp"

#include "common/tick_delta.hpp"
#include "gfx/sprite_fixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ParticleGenerator = SpriteFixture;
using Explosion = SpriteFixture;
using ParticleManager = SpriteFixture;

// Notes the tick of every particle a generator makes, with where the generator stood.
struct MadeParticles {
    // The hook holds a pointer to this object, which must therefore outlive the generators using
    // it.
    TParticleGenerator::MakeParticleHook Hook() {
        return [this](TParticleGenerator& generator) {
            ticks.push_back(tick);
            xs.push_back(generator.x);
            return 0;
        };
    }

    // Stays 0 until a test's loop starts, which marks a particle made during Add.
    int tick = 0;
    std::vector<int> ticks;
    std::vector<float> xs;
};

// Spoils the drawing state while it draws, as a foreign engine might.
class StateSpoilingManager : public TParticleEffectsManager {
public:
    void Update() override { ++updates; }
    void Render(const float tween) override {
        tweens.push_back(tween);
        platform::SetBlend(platform::BlendMode::Light);
        platform::SetScale(3.0f, 3.0f);
        platform::SetAlpha(0.1f);
        platform::SetRotation(45.0f);
        platform::SetColor(10, 20, 30);
    }

    int updates = 0;
    std::vector<float> tweens;
};

} // namespace

TEST_F(ParticleGenerator, ListMakesTheFirstAtOnceTheRestByTheIntervalThenDropsTheGenerator) {
    // 100 ms are 20 ticks, so after the first at 0 the others follow at 20 and 40; a quantity of 1
    // is used up within Add.
    const struct {
        int qty;
        std::vector<int> ticks;
        int ticksInList; // 0: never joins
    } cases[] = {{3, {0, 20, 40}, 40}, {1, {0}, 0}};
    for (const auto& c : cases) {
        TParticleGeneratorList list;
        MadeParticles made;
        const auto generator = list.Add(5.0f, 6.0f, c.qty, 100.0f, made.Hook());
        int lastTickInList = 0;
        for (made.tick = 1; made.tick <= 60; ++made.tick) {
            // Looked at before Manage, so 40 means that tick 40 still found the generator there
            // and then removed it.
            lastTickInList = list.IsEmpty() ? lastTickInList : made.tick;
            list.Manage();
        }
        EXPECT_EQ(made.ticks, c.ticks) << c.qty;
        EXPECT_EQ(lastTickInList, c.ticksInList) << c.qty;
        EXPECT_EQ(generator->Active, 0) << c.qty;
        EXPECT_EQ(generator->Manage(), -1) << c.qty;
    }
}

TEST_F(ParticleGenerator, LongTicksMakeSeveralParticlesAndTheEmitterMovesByDelta) {
    // At 2.5 a tick, the first tick makes 2 and carries 0.5 over; the second then has 3.0 and
    // makes 3.
    const struct {
        float delta;
        std::vector<int> ticks;
    } cases[] = {{1.0f, {1, 2}}, {2.5f, {1, 1, 2, 2, 2}}}; // one tick's interval, five to make
    for (const auto& c : cases) {
        Delta() = c.delta;
        MadeParticles made;
        const auto generator = TParticleGenerator::Create(0.0f, 0.0f, 6, 5.0f, made.Hook(), 7, 8, 0);
        generator->dx = 2.0f;
        for (made.tick = 1; made.tick <= 2; ++made.tick) {
            generator->Manage();
        }
        EXPECT_EQ(made.ticks, c.ticks) << c.delta;
        // The emitter moves before it makes, so the first particle is already one step along.
        EXPECT_FLOAT_EQ(made.xs.front(), 2.0f * c.delta) << c.delta;
        EXPECT_FLOAT_EQ(generator->x, 4.0f * c.delta) << c.delta;
    }
}

TEST_F(ParticleGenerator, NothingLeftToMakeByTheIntervalIsInactiveAndAZeroIntervalMakesNothing) {
    MadeParticles made;
    // Create leaves the first particle to the list; of a quantity of one nothing remains, and the
    // hook is not called.
    const auto alone = TParticleGenerator::Create(0.0f, 0.0f, 1, 100.0f, made.Hook(), 0, 0, 0);
    EXPECT_EQ(alone->Active, 0);
    EXPECT_EQ(alone->Manage(), -1);

    const auto stalled = TParticleGenerator::Create(0.0f, 0.0f, 4, 0.0f, made.Hook(), 0, 0, 0);
    for (int tick = 0; tick < 50; ++tick) {
        // With no interval the generator neither makes anything nor ends.
        EXPECT_EQ(stalled->Manage(), 0);
    }
    EXPECT_TRUE(made.ticks.empty());
    EXPECT_EQ(stalled->Active, 1);
}

TEST_F(Explosion, RunsItsAnimationWhileMovingAndLeavesItsListOnTheLastTick) {
    TExplosionList list;
    const auto explosion = list.AddNew(10, 20, Picture(8, 8, 4));
    // 500 ms give 100 ticks. After 99 the explosion is still listed and has moved from 10 to 109;
    // the next tick ends it.
    explosion->StartAnim(500, 4);
    explosion->dx = 1.0f;
    EXPECT_EQ(explosion->AnimLength, 100);
    EXPECT_EQ(explosion->FramesTotal, 4);
    for (int tick = 1; tick < 100; ++tick) {
        list.Manage();
    }
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_FLOAT_EQ(explosion->x, 109.0f);
    list.Draw();
    EXPECT_EQ(Calls().size(), 1u);
    list.Manage();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(explosion->Explosions, nullptr);
}

TEST_F(Explosion, OutlivingItsListLeavesNoLinkBehind) {
    std::shared_ptr<TExplosion> explosion;
    {
        TExplosionList list;
        explosion = list.AddNew(0, 0, Picture(8, 8));
    }
    // The list clears the link when it is destroyed, so Kill on the survivor has no list to reach
    // for.
    EXPECT_EQ(explosion->Explosions, nullptr);
    EXPECT_EQ(explosion->Kill(), 0);
}

TEST_F(ParticleManager, WithoutAManagerNothingRunsAndTheStateIsKeptButWhite) {
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetScale(2.0f, 0.5f);
    platform::SetAlpha(0.25f);
    platform::SetRotation(30.0f);
    platform::SetColor(1, 2, 3);
    Delta() = 0.5f;
    StateSpoilingManager manager;
    // The null pass comes first and must add nothing, so the one update and one tween counted
    // below belong to the real manager.
    for (TParticleEffectsManager* const used :
         {static_cast<TParticleEffectsManager*>(nullptr), static_cast<TParticleEffectsManager*>(&manager)}) {
        EXPECT_EQ(LogicParticleManager(used), 0);
        EXPECT_EQ(DrawParticleManager(used), 0);
        const auto& state = platform::CurrentDrawState();
        EXPECT_EQ(state.blend, platform::BlendMode::Alpha);
        EXPECT_EQ(state.scaleX, 2.0f);
        EXPECT_EQ(state.scaleY, 0.5f);
        EXPECT_EQ(state.alpha, 0.25f);
        EXPECT_EQ(state.rotation, 30.0f);
        EXPECT_EQ(state.color, (platform::Rgb{255, 255, 255}));
    }
    EXPECT_EQ(manager.updates, 1);
    EXPECT_EQ(manager.tweens, std::vector<float>{0.5f});
    EXPECT_TRUE(Calls().empty());
}
