/*
 * Runs the life of a particle tick by tick. Move first waits out the delay, then steps the phases,
 * moves the body and applies the fade, spin, growth and life rules, each with its own counter in
 * ticks. A phase overwrites the motion and fade fields that those rules read, so they need not
 * know about phases. Draw turns the fade counter into an alpha, and whichever rule ends the
 * particle does so through Kill, which takes it out of its list.
 */
#include "gfx/particle.hpp"

#include "common/host_timing.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"
#include "gfx/particle_generator.hpp"
#include "gfx/particle_list.hpp"
#include "gfx/particle_phase.hpp"
#include "platform/draw.hpp"

#include <algorithm>
#include <utility>

std::shared_ptr<TParticle> TParticle::CreateSpecial(std::shared_ptr<TGameImage> image, const float x,
                                                    const float y, const float dx, const float dy,
                                                    const float ygravity, const float fade,
                                                    const int lightBlend, const int rotate,
                                                    const float rotationSpeed, const float scale,
                                                    const float scaleSpeed, const int life) {
    auto particle = std::make_shared<TParticle>();
    particle->SetImage(std::move(image));
    particle->x = x;
    particle->y = y;
    particle->dx = dx;
    particle->dy = dy;
    if (life > 0) {
        particle->LifeCounter = particle->ToTicks(life);
    }
    // The counter starts at the full length, so the first alpha is 1. A fade below 1 ms is cut to
    // 0, and then the fade rule neither dims nor kills the particle.
    particle->FadeLength = particle->ToTicks(ccTrunc(fade));
    particle->FadeCounter = particle->FadeLength;
    if (particle->FadeLength > 0.0f) {
        particle->UseAlpha = 1;
    }
    particle->DoLightBlend = lightBlend;
    particle->ygravity = ygravity;
    particle->DoRotate = rotate;
    particle->RotationSpeed = rotationSpeed;
    particle->ScaleX = scale;
    particle->ScaleY = scale;
    if (scaleSpeed != 0.0f) {
        particle->ScaleXSpeed = scaleSpeed;
        particle->ScaleYSpeed = scaleSpeed;
        particle->DoScale = 1;
    }
    particle->active = 1;
    return particle;
}

int TParticle::Draw() {
    if (active == 0 || Hidden == 1) {
        return 0;
    }
    // Both directions divide the counter by their own length: 5 ticks of a 20-tick fade-in give
    // 0.25, and so do 5 ticks left of a 20-tick fade-out. At 0 the Alpha set elsewhere stands,
    // such as a phase's own.
    if (FadeCounter > 0.0f) {
        Alpha = FadeIn != 0.0f ? FadeCounter / FadeInLength : FadeCounter / FadeLength;
    }
    if (DoLightBlend != 0) {
        platform::SetBlend(platform::BlendMode::Light);
    }
    TSprite::Draw();
    if (DoLightBlend != 0) {
        platform::SetBlend(platform::BlendMode::Alpha);
    }
    return 1;
}

int TParticle::Kill() {
    TSprite::Kill();
    // The hook runs while the particle is still linked to its list, generator, attached particle
    // and DataObject, so it can still use them.
    if (UserKill) {
        UserKill(*this);
    }
    active = 0;
    // Held until the end: the list may have been the particle's last owner.
    std::shared_ptr<TParticle> self;
    if (Particles != nullptr) {
        self = std::exchange(Particles, nullptr)->Detach(*this);
    }
    ParticleGenerator.reset();
    // The link is emptied before the other one is killed, so two particles attached to each other
    // do not call Kill back and forth without end.
    const std::shared_ptr<TParticle> attached = std::move(AttachedParticle);
    if (attached && KillAttachedParticle == 1) {
        attached->Kill();
    }
    DataObject.reset();
    return 0;
}

int TParticle::Move() {
    if (Waiting() != 0) {
        return 1;
    }
    // Phases come before the motion, so a stage that begins now already steers this tick's
    // movement.
    if (PhaseList && ManagePhases() == -1) {
        Kill();
        return 0;
    }
    MoveBody();
    CheckDestination();
    if (NoOutOfBounds == 0 && OutOfBounds() != 0) {
        Kill();
        return 0;
    }
    AdvanceFade();
    Spin();
    Grow();
    Age();
    // Kill drops the generator, so a particle that the fade, growth or life rule has just ended
    // emits nothing more.
    if (ParticleGenerator) {
        ParticleGenerator->Manage();
    }
    return 1;
}

int TParticle::SetDelay(const int ms) {
    DelayCounter = ToTicks(ms);
    return 0;
}

// Adding stages does not start them: CurrentPhase stays empty until StartPhases runs, either from
// the caller or at the end of a delay.
std::shared_ptr<TParticlePhase> TParticle::AddPhase(const int ms) {
    if (!PhaseList) {
        PhaseList = std::make_unique<TParticlePhaseList>();
    }
    auto phase = std::make_shared<TParticlePhase>();
    phase->Length = ToTicks(ms);
    PhaseList->push_back(phase);
    return phase;
}

int TParticle::StartPhases() {
    if (!PhaseList || PhaseList->empty()) {
        return 0;
    }
    return ApplyPhase(PhaseList->front());
}

// Motion, fade, spin and growth are replaced outright by the stage's values; position, scale,
// alpha and angle carry over from the stage before unless the stage sets them.
int TParticle::ApplyPhase(const std::shared_ptr<TParticlePhase>& phase) {
    PhaseCounter = 0.0f;
    CurrentPhase = phase;
    Hidden = phase->Hidden;
    dx = phase->dx;
    dy = phase->dy;
    if (phase->SetCoords == 1) {
        x = phase->SetX;
        y = phase->SetY;
    }
    xgravity = phase->xgravity;
    ygravity = phase->ygravity;
    SetFade(ccTrunc(phase->FadeInMS), ccTrunc(phase->FadeSustainMS), ccTrunc(phase->FadeMS));
    DoRotate = phase->DoRotate;
    RotationSpeed = phase->RotationSpeed;
    DoScale = phase->DoScale;
    ScaleXSpeed = phase->ScaleSpeed;
    ScaleYSpeed = phase->ScaleSpeed;
    if (phase->Scale != 0.0f) {
        ScaleX = phase->Scale;
        ScaleY = phase->Scale;
    }
    // This must follow SetFade, which puts Alpha to 0 for a fade-in. The value shows only while
    // FadeCounter is 0, as Draw computes the alpha otherwise; -1 keeps the present one.
    if (phase->Alpha != -1) {
        Alpha = float(phase->Alpha);
    }
    if (phase->SetAngle != 0) {
        Rotation = phase->Angle;
    }
    return 0;
}

int TParticle::SetFade(const int in, const int sustain, const int out) {
    FadeIn = in > 0 ? 1.0f : 0.0f;
    if (in > 0) {
        UseAlpha = 1;
        Alpha = 0.0f;
    }
    FadeInLength = ToTicks(in);
    FadeSustainCounter = ToTicks(sustain);
    FadeLength = ToTicks(out);
    // Without a fade-in the counter stands at the full length while the sustain time runs, which
    // Draw shows as alpha 1. An `out` of 0 leaves it at 0, and the fade then never ends the
    // particle.
    if (FadeIn != 0.0f) {
        FadeCounter = 0.0f;
    } else {
        FadeCounter = FadeLength;
        UseAlpha = 1;
    }
    return 0;
}

int TParticle::ManagePhases() {
    if (!CurrentPhase) {
        return 0;
    }
    PhaseCounter += Delta();
    // Time beyond the stage's length is dropped, since ApplyPhase restarts the counter at 0: with
    // length 10 and 4 ticks a call, the stage ends at 12 and the next one starts from 0.
    if (PhaseCounter < CurrentPhase->Length) {
        return 0;
    }
    // Held: the hook may clear the stages.
    const std::shared_ptr<TParticlePhase> ended = CurrentPhase;
    if (ended->UserFunction) {
        ended->UserFunction(*this);
    }
    // The hook may have called KillPhases; that counts as the last stage ending, so Move kills the
    // particle.
    if (!PhaseList) {
        return -1;
    }
    const auto found = std::find(PhaseList->begin(), PhaseList->end(), ended);
    // A stage that the hook took out of the list has no successor, so it ends the phases as the
    // last one does.
    if (found == PhaseList->end() || std::next(found) == PhaseList->end()) {
        return -1;
    }
    ApplyPhase(*std::next(found));
    return 1;
}

int TParticle::KillPhases() {
    PhaseList.reset();
    CurrentPhase.reset();
    PhaseCounter = 0.0f;
    return 0;
}

float TParticle::ToTicks(const int ms) const {
    return HostTiming()->CalcAnimLength(ms);
}

int TParticle::Waiting() {
    if (DelayCounter <= 0.0f) {
        return 0;
    }
    DelayCounter -= Delta();
    if (DelayCounter > 0.0f) {
        Hidden = 1;
        return 1;
    }
    DelayCounter = 0.0f;
    // Shown again before the phases start, because the first stage may set Hidden itself. The tick
    // that uses up the delay is not lost: Move goes on with it.
    Hidden = 0;
    if (PhaseList) {
        StartPhases();
    }
    if (DelayFinished) {
        DelayFinished(*this);
    }
    return 0;
}

void TParticle::MoveBody() {
    if (UserMove) {
        UserMove(*this);
    } else if (UpdateOriginalCoords != 0) {
        MoveOriginalCoords();
    } else {
        TSprite::Move();
    }
}

void TParticle::CheckDestination() {
    if (!DestinationReached) {
        return;
    }
    // An axis counts as reached at or beyond the target in the direction of travel, so a step from
    // 98 to 101 reaches 100. With no speed on an axis, its position must be at or below the
    // target. The hook is called on each tick for which both axes hold.
    const bool acrossX = dx <= 0.0f ? x <= float(DestX) : x >= float(DestX);
    const bool acrossY = dy <= 0.0f ? y <= float(DestY) : y >= float(DestY);
    if (acrossX && acrossY) {
        DestinationReached(*this);
    }
}

void TParticle::AdvanceFade() {
    if (FadeIn != 0.0f) {
        FadeCounter += Delta();
        if (FadeCounter >= FadeInLength) {
            // Loads the counter for the fade-out, which waits until the sustain time is used up.
            // Alpha is set as well because with a FadeLength of 0 Draw would not compute it.
            FadeCounter = FadeLength;
            FadeIn = 0.0f;
            Alpha = 1.0f;
        }
    } else if (FadeSustainCounter > 0.0f) {
        FadeSustainCounter -= Delta();
        if (FadeSustainCounter <= 0.0f) {
            FadeSustainCounter = 0.0f;
            FadeCounter = FadeLength;
        }
    } else if (FadeCounter > 0.0f) {
        FadeCounter -= Delta();
        if (FadeCounter <= 0.0f) {
            Alpha = 0.0f;
            if (KillOnFade != 0) {
                KillIfAlive();
            }
        }
    }
}

void TParticle::Spin() {
    if (DoRotate > 0) {
        Rotation += RotationSpeed * Delta();
        // One turn is taken off or added at most, which suffices for steps from 0 to below 360
        // degrees: 350 + 20 becomes 10, and backwards 5 - 20 becomes 345.
        if (Rotation >= 360.0f) {
            Rotation -= 360.0f;
        }
    } else if (DoRotate < 0) {
        Rotation -= RotationSpeed * Delta();
        if (Rotation < 0.0f) {
            Rotation += 360.0f;
        }
    }
}

void TParticle::Grow() {
    if (DoScale != 1) {
        return;
    }
    ScaleX += ScaleXSpeed * Delta();
    ScaleY += ScaleYSpeed * Delta();
    // A negative speed shrinks the particle, and it dies as soon as either scale reaches 0.
    if (ScaleX <= 0.0f || ScaleY <= 0.0f) {
        KillIfAlive();
    }
}

void TParticle::Age() {
    // A counter of 0 means no limit. The delay does not use up the life span, since Move returns
    // before this while waiting.
    if (LifeCounter <= 0.0f) {
        return;
    }
    LifeCounter -= Delta();
    if (LifeCounter <= 0.0f) {
        KillIfAlive();
    }
}

void TParticle::KillIfAlive() {
    // The fade, growth and life rules can all end a particle in one tick; its creator hears of it once.
    if (active != 0) {
        Kill();
    }
}
