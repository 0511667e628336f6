/*
 * Checks the victory bursts and the sparkling trail at the pointer. Both put sparks in a particle
 * list, the burst in the shared one of sparkState and the trail in the pointer's own, and the
 * tests read the sparks back from there. Random values are checked against ranges, with the
 * generator seeded before each test so that a run repeats. Time is counted in ticks of 5 ms, so a
 * fade of one second is a counter of 200.
 */
#include "gfx/color.hpp"
#include "gfx/particle.hpp"
#include "gfx/particle_list.hpp"
#include "gfx/pointer_particles.hpp"
#include "gfx/sparks.hpp"
#include "gfx/sprite_fixture.hpp"
#include "gfx/victory_particles.hpp"
#include "platform/random.hpp"
#include "shell/mouse_pointer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The fireworks and the pointer trail on a recorded display with a seeded generator; the globals they use
// are put back afterwards.
class Effects : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        platform::GameRandom().Seed(20240611);
        sparkState.VictoryParticles = std::make_shared<TParticleList>();
        sparkState.PointerParticle = Picture(16, 16);
        gameHost->Mouse = pointer;
        mouse.x = 400;
        mouse.y = 300;
        mouse.w = 32;
        mouse.h = 32;
    }
    void TearDown() override {
        sparkState.VictoryParticles = savedVictory_;
        sparkState.PointerParticle = savedPointer_;
        SpriteFixture::TearDown();
    }

    // A failed ASSERT returns from this helper alone. That is enough to keep a null colour from
    // being read, but the calling test carries on.
    static void ExpectRandomColour(const TParticle& spark) {
        ASSERT_NE(spark.Color, nullptr);
        for (const int component : {spark.Color->R, spark.Color->G, spark.Color->B}) {
            EXPECT_GE(component, 100);
            EXPECT_LE(component, 255);
        }
        EXPECT_EQ(spark.Color->Alpha, 1.0f);
        EXPECT_EQ(spark.DoLightBlend, 1);
        EXPECT_TRUE(spark.DoRotate == 1 || spark.DoRotate == -1);
    }

    // Copies the shared pointers in list order, so a test can keep following its sparks whatever
    // the list does with them.
    std::vector<std::shared_ptr<TParticle>> Sparks(const TParticleList& list) const {
        std::vector<std::shared_ptr<TParticle>> sparks;
        for (const auto& spark : list.Elements()) {
            sparks.push_back(spark);
        }
        return sparks;
    }

    // The shell's pointer, whose tick makes the trail; the fake game hands it out as its mouse record.
    const std::shared_ptr<TMousePointer> pointer = std::make_shared<TMousePointer>();
    TMousePointer& mouse = *pointer;

private:
    // Both are taken while the fixture is constructed, which gtest does before SetUp, so they hold
    // the values from before the test's own list and picture went in.
    const std::shared_ptr<TParticleList> savedVictory_ = sparkState.VictoryParticles;
    const std::shared_ptr<TGameImage> savedPointer_ = sparkState.PointerParticle;
};

} // namespace

TEST_F(Effects, BurstSizeIsTheAmountTimesTheParticlesSettingExactly) {
    // The count is the amount times the setting over 100 with the fraction dropped: 50 * 33 / 100
    // = 16.5 gives 16. The row for 70 would fail if rounding put the product just under 35, as it
    // would then be cut to 34.
    const struct {
        int setting;
        int sparks; // of a burst of 50
    } cases[] = {{0, 0}, {33, 16}, {70, 35}, {80, 40}, {100, 50}};
    for (const auto& c : cases) {
        sparkState.VictoryParticles->Clear();
        gameHost->Particles = c.setting;
        EXPECT_EQ(VictoryParticlesMake(123.7f, 456.2f, Picture(8, 8), 50), 0);
        EXPECT_EQ(sparkState.VictoryParticles->Count(), std::size_t(c.sparks)) << c.setting;
    }
}

TEST_F(Effects, BurstSparksStartTogetherRiseFirstAndFallBackFadingOverASecond) {
    gameHost->Particles = 80;
    VictoryParticlesMake(123.7f, 456.2f, Picture(8, 8), 50);
    const auto sparks = Sparks(*sparkState.VictoryParticles);
    ASSERT_EQ(sparks.size(), 40u);
    std::set<int> directions;
    for (const auto& spark : sparks) {
        // The start 123.7, 456.2 is cut to whole pixels, so all 40 sparks share one point.
        EXPECT_EQ(spark->x, 123.0f);
        EXPECT_EQ(spark->y, 456.0f);
        EXPECT_GE(spark->dx, -1.5f);
        EXPECT_LT(spark->dx, 1.5f);
        EXPECT_GE(spark->ScaleX, 0.3f);
        EXPECT_LT(spark->ScaleX, 1.0f);
        EXPECT_EQ(spark->DoScale, 0);
        EXPECT_GE(spark->RotationSpeed, 0.5f);
        EXPECT_LT(spark->RotationSpeed, 3.0f);
        EXPECT_EQ(spark->FadeCounter, 200.0f);
        ExpectRandomColour(*spark);
        directions.insert(spark->DoRotate);
    }
    EXPECT_EQ(directions.size(), 2u) << "both spins occur";

    // Move changes dy, so the speeds are noted before it.
    std::vector<float> speeds;
    for (const auto& spark : sparks) {
        speeds.push_back(spark->dy);
    }
    // One tick lifts every spark, so each dy starts out negative, and adds 0.01 to it. That slows
    // the rise and in time turns it into a fall.
    sparkState.VictoryParticles->Move();
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        EXPECT_LT(sparks[i]->y, 456.0f);
        EXPECT_FLOAT_EQ(sparks[i]->dy, speeds[i] + 0.01f);
    }
}

TEST_F(Effects, WithoutTheListABurstMakesNothing) {
    sparkState.VictoryParticles = nullptr;
    const auto image = Picture(8, 8);
    EXPECT_EQ(VictoryParticlesMake(100.0f, 100.0f, image, 50), 0);
    EXPECT_EQ(VictoryParticleMake(100.0f, 100.0f, image), nullptr);
}

TEST_F(Effects, TrailMakesASparkEveryFifteenTicksWhateverTheParticlesSetting) {
    for (const int setting : {0, 80, 100}) {
        gameHost->Particles = setting;
        mouse.ParticleList->Clear();
        // At 0 the counter is due, so the first Manage makes a spark. Without this reset the time
        // left over from one setting would shift the ticks of the next.
        mouse.SparkleCounter = 0.0f;
        mouse.ParticleFunc = PointerParticles;
        std::vector<int> madeAt;
        for (int tick = 1; tick <= 50; ++tick) {
            const std::size_t before = mouse.ParticleList->Count();
            mouse.Manage();
            if (mouse.ParticleList->Count() > before) {
                madeAt.push_back(tick);
            }
        }
        // The first tick takes the counter from 0 below 0, so the second spark follows after 14 ticks.
        EXPECT_EQ(madeAt, (std::vector<int>{1, 15, 30, 45})) << setting;
    }
}

TEST_F(Effects, TrailSparksAppearNearThePointerInvisibleAndReachFullAlphaAfter40Ticks) {
    int lowX = 1000;
    int highX = -1000;
    int lowY = 1000;
    int highY = -1000;
    for (int made = 0; made < 300; ++made) {
        // A counter of 0 makes the call produce a spark at once, so 300 calls give 300 samples
        // with no ticks between them.
        mouse.SparkleCounter = 0.0f;
        PointerParticles();
        const TParticle& spark = *mouse.ParticleList->Last();
        lowX = std::min(lowX, int(spark.x) - mouse.x);
        highX = std::max(highX, int(spark.x) - mouse.x);
        lowY = std::min(lowY, int(spark.y) - mouse.y);
        highY = std::max(highY, int(spark.y) - mouse.y);
        EXPECT_EQ(spark.image, sparkState.PointerParticle);
        EXPECT_EQ(spark.dy, 0.0f);
        EXPECT_GE(spark.ScaleX, 0.2f);
        EXPECT_LT(spark.ScaleX, 0.5f);
        ExpectRandomColour(spark);
    }
    // Over 300 sparks the offsets must reach both ends of their ranges exactly, -4 to 7 across and
    // -4 to 2 down; a wider or a narrower spread fails.
    EXPECT_EQ(std::vector<int>({lowX, highX, lowY, highY}), std::vector<int>({-4, 7, -4, 2}));

    mouse.ParticleList->Clear();
    mouse.SparkleCounter = 0.0f;
    PointerParticles();
    const std::shared_ptr<TParticle> spark = mouse.ParticleList->First();
    // Clearing the record makes call 0 the draw that follows. The spark is drawn even at alpha 0,
    // or at(0) would throw.
    recorder->Clear();
    spark->Draw();
    EXPECT_EQ(Calls().at(0).state.alpha, 0.0f);
    // Moving the list is what runs the fade: 40 ticks of 5 ms make a fade-in of 200 ms.
    for (int tick = 0; tick < 40; ++tick) {
        mouse.ParticleList->Move();
    }
    recorder->Clear();
    spark->Draw();
    EXPECT_EQ(Calls().at(0).state.alpha, 1.0f);
}
