/*
 * Checks a particle's life in its list: fading, spinning, delay, phases, attached particles,
 * animation, drawing and death. The tests add particles to a list, drive them tick by tick and
 * look at their fields or at the recorded draw calls. Times are given in milliseconds and counted
 * in ticks of 5 ms, so 1000 becomes 200 ticks. Move drives motion, fade, life and phases, while
 * Manage drives the animation frames. A particle that dies sets active to 0 and leaves its list,
 * even in the middle of a pass over it.
 */
#include "gfx/particle.hpp"

#include "gfx/color.hpp"
#include "gfx/particle_list.hpp"
#include "gfx/particle_phase.hpp"
#include "gfx/sprite_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

using platform::BlendMode;

// Particles in a list of their own on a recorded display, at speed 1 with whole ticks.
class Particle : public SpriteFixture {
protected:
    // A still, unturned particle of an 8 x 8 picture in the middle of the screen.
    std::shared_ptr<TParticle> Add(const float fade, const int life = 0, const float dx = 0.0f,
                                   const float dy = 0.0f, const int first = 0) {
        // A fade or life time of 0 means no limit, so by default the particle stays until
        // something else ends it. The last argument, when 1, puts it at the front of the list.
        return list.AddNew(400, 300, Picture(8, 8), dx, dy, 0.0f, fade, 0, 0, 0.0f, 1.0f, 0.0f, life, first);
    }

    // The alpha the particle is drawn with now; -1 when it is not drawn.
    float DrawnAlpha(TParticle& particle) {
        // Old calls are dropped so that call 0 is this particle's own draw.
        recorder->Clear();
        if (particle.Draw() == 0) {
            return -1.0f;
        }
        return Calls().at(0).state.alpha;
    }

    TParticleList list;
};

// What ticks of a particle showed: its drawn alpha after chosen ticks, and the tick in which it died (0
// when it lived through them all).
struct Life {
    std::map<int, float> alphas;
    int died = 0;
};

} // namespace

TEST_F(Particle, FadeCyclesSetTheAlphaAndTheTickOfDeath) {
    // The ticks follow from the times: a 1000 ms fade has 1 of its 200 ticks left at tick 199,
    // alpha 1 / 200 = 0.005, and kills at 200. A life of 100 ms ends in tick 20. The shrinking row
    // loses 0.125 a tick from 0.5, so it reaches size 0 and dies in tick 4.
    const struct {
        const char* name;
        std::function<std::shared_ptr<TParticle>()> make;
        int ticks;
        Life expected;
    } cases[] = {
        {"fade out at once",
         [this] { return Add(1000.0f); },
         250,
         {{{0, 1.0f}, {100, 0.5f}, {199, 0.005f}}, 200}},
        {"in, hold, out",
         [this] {
             // 200, 300 and 1000 ms are 40 ticks in, 60 at full alpha and 200 out, so it dies in
             // tick 300, and tick 200 is halfway through the fade-out.
             auto particle = Add(1000.0f);
             particle->SetFade(200, 300, 1000);
             return particle;
         },
         350,
         {{{0, 0.0f}, {20, 0.5f}, {40, 1.0f}, {100, 1.0f}, {200, 0.5f}}, 300}},
        {"no fade, no life", [this] { return Add(0.0f); }, 1000, {{{0, 1.0f}, {1000, 1.0f}}, 0}},
        {"life only", [this] { return Add(0.0f, 100); }, 50, {{{19, 1.0f}}, 20}},
        {"shrinking",
         [this] { return list.AddNew(400, 300, Picture(8, 8), 0, 0, 0, 0.0f, 0, 0, 0, 0.5f, -0.125f, 0, 0); },
         10,
         {{}, 4}},
        {"faded but kept",
         [this] {
             // With KillOnFade off the alpha rests at 0 instead of going negative, and the
             // particle stays in the list.
             auto particle = Add(1000.0f);
             particle->KillOnFade = 0;
             return particle;
         },
         300,
         {{{200, 0.0f}, {300, 0.0f}}, 0}},
    };
    for (const auto& c : cases) {
        list.Clear();
        const std::shared_ptr<TParticle> particle = c.make();
        Life seen;
        // Tick 0 looks at the particle before any Move. Once a death is noted, the continue ends
        // the loop through its condition, so a dead particle is not drawn.
        for (int tick = 0; tick <= c.ticks && seen.died == 0; ++tick) {
            if (tick > 0) {
                list.Move();
                if (particle->active == 0) {
                    seen.died = tick;
                    continue;
                }
            }
            if (c.expected.alphas.contains(tick)) {
                seen.alphas[tick] = DrawnAlpha(*particle);
            }
        }
        EXPECT_EQ(seen.died, c.expected.died) << c.name;
        EXPECT_EQ(list.Contains(particle), seen.died == 0) << c.name;
        // Must come before the loop below, where seen.alphas[tick] would add a missing tick as 0
        // and so hide it wherever 0 is expected.
        ASSERT_EQ(seen.alphas.size(), c.expected.alphas.size()) << c.name;
        for (const auto& [tick, alpha] : c.expected.alphas) {
            EXPECT_NEAR(seen.alphas[tick], alpha, 1e-4f) << c.name << " at tick " << tick;
        }
    }
}

TEST_F(Particle, SpinWrapsOnceEachWay) {
    // With steps of 3 degrees, 359 + 3 = 362 wraps to 2 and 1 - 3 = -2 wraps to 358; a rotate of 0
    // ignores the speed.
    const struct {
        int rotate;
        float from;
        float to;
    } cases[] = {{1, 359.0f, 2.0f}, {-1, 1.0f, 358.0f}, {0, 10.0f, 10.0f}};
    for (const auto& c : cases) {
        auto particle = list.AddNew(400, 300, Picture(8, 8), 0, 0, 0, 0, 0, c.rotate, 3.0f, 1.0f, 0, 0, 0);
        particle->Rotation = c.from;
        particle->Move();
        EXPECT_FLOAT_EQ(particle->Rotation, c.to) << c.rotate;
    }
}

TEST_F(Particle, DelayedParticleWaitsHiddenAndStillThenShowsAndMovesInTheSameTick) {
    const auto particle = Add(0.0f, 0, 1.0f);
    // 100 ms are 20 ticks: 19 waiting Moves, which still return 1, and a 20th that ends the delay
    // and applies dx in the same call.
    particle->SetDelay(100);
    int finished = 0;
    particle->DelayFinished = [&finished](TParticle&) { return ++finished; };
    for (int tick = 1; tick <= 19; ++tick) {
        EXPECT_EQ(particle->Move(), 1);
    }
    EXPECT_EQ(particle->x, 400.0f);
    EXPECT_EQ(DrawnAlpha(*particle), -1.0f);
    EXPECT_EQ(finished, 0);
    particle->Move();
    EXPECT_EQ(particle->x, 401.0f);
    EXPECT_EQ(particle->Hidden, 0);
    EXPECT_EQ(particle->DelayCounter, 0.0f);
    EXPECT_EQ(DrawnAlpha(*particle), 1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(Particle, LeavingTheScreenKillsBeforeTheFadeMovesUnlessAllowed) {
    for (const int allowed : {0, 1}) {
        // The picture is 8 high, so its half-size is 4. With dy 10, y goes from 590 to 600 and
        // then to 610, which is past 604.
        const auto particle = Add(1000.0f, 0, 0.0f, 10.0f);
        particle->y = 590.0f;
        particle->NoOutOfBounds = allowed;
        EXPECT_EQ(particle->Move(), 1); // 600: on the edge, still inside
        const float fadeBefore = particle->FadeCounter;
        EXPECT_EQ(particle->Move(), allowed); // 610: beyond the half-size of the picture
        EXPECT_EQ(particle->active, allowed);
        EXPECT_EQ(list.Contains(particle), allowed == 1);
        // The kill ends the Move before its fade step, so the counter keeps its value; a particle
        // allowed outside loses the usual 1.
        EXPECT_EQ(particle->FadeCounter, allowed == 1 ? fadeBefore - 1.0f : fadeBefore);
    }
}

TEST_F(Particle, PhasesRunInTurnAndTheEndOfTheLastKills) {
    const auto particle = Add(0.0f);
    std::vector<float> ends; // the particle's x whenever a phase's time was up
    // 50 ms are 10 ticks and the second phase's 25 ms are 5. A phase ends before the motion of its
    // last tick, so the first gives 9 steps of dx 1 (x = 409) and the second moves in ticks 10 to
    // 14, 5 steps of dy 2 (y = 310).
    const auto phase1 = particle->AddPhase(50);
    phase1->dx = 1.0f;
    phase1->SetFade(0, 0, 1000);
    phase1->UserFunction = [&ends](TParticle& p) {
        ends.push_back(p.x);
        return 0;
    };
    const auto phase2 = particle->AddPhase(25);
    phase2->Hidden = 1;
    phase2->dy = 2.0f;
    phase2->Scale = 2.0f;
    phase2->SetAngle = 1;
    phase2->Angle = 45.0f;
    phase2->Alpha = 1;
    // Both phases record into the same vector, and x reads 409 both times because the second phase
    // has no dx.
    phase2->UserFunction = phase1->UserFunction;
    EXPECT_EQ(particle->ManagePhases(), 0) << "not started";
    particle->StartPhases();
    // StartPhases applies the first phase at once: its 1000 ms fade is on the particle as 200
    // ticks before any Move.
    EXPECT_EQ(particle->FadeLength, 200.0f);
    int tick = 0;
    // Move returns 0 in the tick that ends the last phase, so the loop counts the ticks survived.
    while (particle->Move() == 1) {
        ++tick;
        if (tick == 10) {
            EXPECT_EQ(DrawnAlpha(*particle), -1.0f) << "hidden by the second phase";
            EXPECT_EQ(particle->ScaleX, 2.0f);
            EXPECT_EQ(particle->Rotation, 45.0f);
            EXPECT_EQ(particle->Alpha, 1.0f);
        }
    }
    EXPECT_EQ(tick, 14); // the 15th tick ended the last phase
    EXPECT_EQ(particle->active, 0);
    EXPECT_EQ(particle->x, 409.0f); // the second phase began before the 10th tick's motion
    EXPECT_EQ(particle->y, 310.0f);
    EXPECT_EQ(ends, (std::vector<float>{409.0f, 409.0f}));
    particle->KillPhases();
    EXPECT_EQ(particle->PhaseList, nullptr);
    EXPECT_EQ(particle->StartPhases(), 0);
}

TEST_F(Particle, KillLeavesTheListAndTakesTheAttachedParticleAlongWhenAsked) {
    for (const int killAttached : {1, 0}) {
        list.Clear();
        const auto particle = Add(0.0f);
        const auto attached = Add(0.0f);
        particle->AttachedParticle = attached;
        particle->KillAttachedParticle = killAttached;
        particle->DataObject = std::make_shared<int>(7);
        int userKills = 0;
        particle->UserKill = [&userKills](TParticle&) { return ++userKills; };
        // Kill lets go of the attached particle and the data object in both rounds; the flag
        // decides whether the attached one dies too.
        particle->Kill();
        EXPECT_EQ(particle->active, 0);
        EXPECT_EQ(particle->Particles, nullptr);
        EXPECT_FALSE(list.Contains(particle));
        EXPECT_EQ(particle->AttachedParticle, nullptr);
        EXPECT_EQ(particle->DataObject, nullptr);
        EXPECT_EQ(attached->active, 1 - killAttached);
        EXPECT_EQ(list.Contains(attached), killAttached == 0);
        EXPECT_EQ(userKills, 1);
    }
}

TEST_F(Particle, RulesEndingOneTickTogetherKillOnce) {
    const auto particle = Add(5.0f, 5); // its fade and its life end in its first tick
    int userKills = 0;
    particle->UserKill = [&userKills](TParticle&) { return ++userKills; };
    // Move returns 1 although the particle died, unlike a death by leaving the screen or by the
    // last phase's end, so active is what tells.
    EXPECT_EQ(particle->Move(), 1);
    EXPECT_EQ(particle->active, 0);
    EXPECT_EQ(userKills, 1);
}

TEST_F(Particle, DeathsDuringAPassLeaveThePassIntact) {
    const auto dying = Add(0.0f, 5, 1.0f);
    const auto survivor = Add(0.0f, 0, 1.0f);
    const auto attached = Add(0.0f, 0, 1.0f);
    dying->AttachedParticle = attached; // killed ahead of the pass
    const auto last = Add(0.0f, 0, 1.0f);
    // The 5 ms life of dying ends in this tick and takes attached, still ahead in the list, with
    // it. The pass must leave attached unmoved at 400 and still reach last.
    list.Move();
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(survivor->x, 401.0f);
    EXPECT_EQ(last->x, 401.0f);
    EXPECT_EQ(attached->x, 400.0f);
}

TEST_F(Particle, ParticleOutlivingItsListCanStillBeKilled) {
    std::shared_ptr<TParticle> kept;
    {
        TParticleList shortLived;
        kept = shortLived.AddNew(400, 300, Picture(8, 8), 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    }
    // A destroyed list clears its particles' back pointers; without that, Kill would reach into a
    // list that is gone.
    EXPECT_EQ(kept->Particles, nullptr);
    kept->Kill();
    EXPECT_EQ(kept->active, 0);
}

TEST_F(Particle, FadeAllRestartsAFadeOutAndWaitsForTheTimeAtFullAlpha) {
    const auto fading = Add(1000.0f);
    const auto holding = Add(1000.0f);
    holding->SetFade(0, 100, 1000); // 20 ticks at full alpha, then 200 of fading
    for (int tick = 0; tick < 100; ++tick) {
        list.Move();
    }
    EXPECT_NEAR(DrawnAlpha(*fading), 0.5f, 1e-5f);
    // After 100 of its 200 ticks, fading is at half alpha. FadeAll puts it back to full with 200
    // new ticks; holding, 80 ticks into its own fade-out, is restarted too.
    list.FadeAll(1000);
    EXPECT_EQ(DrawnAlpha(*fading), 1.0f);
    int ticks = 0;
    while (fading->active != 0) {
        list.Move();
        ++ticks;
    }
    EXPECT_EQ(ticks, 200);
    EXPECT_EQ(holding->active, 0) << "it had begun its fade-out before FadeAll restarted it";

    const auto sustained = Add(1000.0f);
    sustained->SetFade(0, 100, 1000);
    list.Move();
    list.FadeAll(500);
    ticks = 0;
    while (sustained->active != 0) {
        list.Move();
        ++ticks;
    }
    // One Move used 1 of the 20 ticks at full alpha. FadeAll leaves the other 19 alone and makes
    // the fade-out 500 ms, which is 100 ticks.
    EXPECT_EQ(ticks, 19 + 100);
}

TEST_F(Particle, DrawsWithTheLightBlendInItsColourAndPutsTheAlphaBlendBack) {
    const auto lit = list.AddNew(100, 200, Picture(8, 8), 0, 0, 0, 1000.0f, 1, 0, 0, 0.5f, 0, 0, 0);
    lit->Color = TColor::Create(120, 130, 140, 1.0f);
    const auto plain = Add(0.0f, 0, 0, 0, 1);
    // Drawn first, plain still meets this Solid blend. lit then switches to Light and leaves Alpha
    // behind, not the blend that was set before it.
    platform::SetBlend(BlendMode::Solid);
    list.Draw();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].x, 400.0f) << "the particle put in front is drawn first";
    EXPECT_EQ(Calls()[0].state.blend, BlendMode::Solid);
    const platform::DrawCall& drawn = Calls()[1];
    EXPECT_EQ(drawn.state.blend, BlendMode::Light);
    EXPECT_EQ(drawn.state.color, (platform::Rgb{120, 130, 140}));
    EXPECT_EQ(drawn.state.scaleX, 0.5f);
    EXPECT_EQ(drawn.x, 100.0f);
    EXPECT_EQ(platform::GetBlend(), BlendMode::Alpha);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(plain->Particles, &list);
}

TEST_F(Particle, ManageAnimatesTheFramesAndKillsAtTheStripsEndOnlyWhenAsked) {
    for (const int killAfterAnim : {0, 1}) {
        list.Clear();
        const auto particle = list.AddNew(400, 300, Picture(8, 8, 2), 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
        particle->SetupAnim(2, 50, 0, 0, 0, 0, 0); // 10 ticks, once
        particle->KillAfterAnim = killAfterAnim;
        list.Move();
        EXPECT_EQ(particle->AnimCounter, 10.0f) << "Move leaves the frames alone";
        for (int tick = 0; tick < 10; ++tick) {
            list.Manage();
        }
        // The strip plays once and rests on its last frame, 1, whether or not the particle is
        // killed then.
        EXPECT_EQ(particle->frame, 1);
        EXPECT_EQ(particle->active, 1 - killAfterAnim);
    }
}

TEST_F(Particle, BulkOperationsReachEveryParticle) {
    const auto a = Add(0.0f);
    const auto b = Add(0.0f);
    list.SetUseAlpha(0);
    list.SetBaseScale(2.0f, 3.0f);
    list.EnableUpdateOriginalCoords();
    // Shifts x and y but leaves the original ox at 400, which the scaling below relies on.
    list.AddOffsets(10.0f, -10.0f);
    for (const auto& p : {a, b}) {
        EXPECT_EQ(p->UseAlpha, 0);
        EXPECT_EQ(p->UpdateOriginalCoords, 1);
        EXPECT_EQ(p->ox, 400.0f);
        EXPECT_EQ(p->x, 410.0f);
        EXPECT_EQ(p->y, 290.0f);
    }
    // Scaling starts from the original coordinates, so the offsets drop out: 400 * 2 = 800, where
    // the shifted 410 would give 820, and 300 * 3 = 900.
    list.ScaleCoords();
    EXPECT_EQ(a->x, 800.0f);
    EXPECT_EQ(a->y, 900.0f);
    // Replaces the base scales, scales the originals by them and adds the last two arguments: 400
    // * 0.5 + 1 = 201 and 300 * 0.5 + 2 = 152.
    list.ProcessScale(0.5f, 0.5f, 1.0f, 2.0f);
    EXPECT_EQ(b->BaseScaleX, 0.5f);
    EXPECT_EQ(b->x, 201.0f);
    EXPECT_EQ(b->y, 152.0f);
}
