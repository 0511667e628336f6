#pragma once

#include "gfx/sprite.hpp"

#include <functional>
#include <memory>
#include <vector>

class TGameImage;
class TParticleGenerator;
class TParticleList;
class TParticlePhase;

// A particle's stages in the order they run.
using TParticlePhaseList = std::vector<std::shared_ptr<TParticlePhase>>;

// A short-lived sprite with a clock of its own: an optional start delay, a fade-in, a time at full alpha
// and a fade-out, a life span, spin, growth and timed phases. It lives in a TParticleList and takes itself
// out of it when it dies; the pointer trail and the victory fireworks are made of these.
class TParticle : public TSprite {
public:
    // Called with the particle; the creator's say in its life.
    using ParticleHook = std::function<int(TParticle&)>;

    TParticle() = default;

    // A live particle at (x, y) moving by (dx, dy) a tick, fully opaque and fading out at once over `fade`
    // ms (none for 0), spinning by `rotationSpeed` in the direction of `rotate`, growing by `scaleSpeed` a
    // tick when that is not 0, and dying after `life` ms when that is above 0.
    static std::shared_ptr<TParticle> CreateSpecial(std::shared_ptr<TGameImage> image, float x, float y,
                                                    float dx, float dy, float ygravity, float fade,
                                                    int lightBlend, int rotate, float rotationSpeed,
                                                    float scale, float scaleSpeed, int life);

    // Nothing while inactive or hidden; the alpha follows the fade. 1 when drawn, else 0.
    int Draw() override;
    // Ends the particle: it leaves its list and lets go of what it holds. Returns 0.
    int Kill() override;
    // One logic tick: delay, phases, motion, destination, screen bounds, fade, spin, growth, life. 0 when
    // the phases or the screen bounds killed it, else 1.
    int Move() override;

    // Hidden and still for `ms` before its phases start. Returns 0.
    virtual int SetDelay(int ms);
    // Appends a stage of `ms` for the caller to fill in.
    virtual std::shared_ptr<TParticlePhase> AddPhase(int ms);
    // Applies the first stage; nothing without stages. Returns 0.
    virtual int StartPhases();
    virtual int ApplyPhase(const std::shared_ptr<TParticlePhase>& phase);
    // A new fade cycle of `in` ms rising from alpha 0, `sustain` ms at full alpha and `out` ms falling to 0.
    // Returns 0.
    virtual int SetFade(int in, int sustain, int out);
    // 0 while the current stage runs (or there is none), 1 when the next one began, -1 when the last ended.
    virtual int ManagePhases();
    virtual int KillPhases();

    TParticleList* Particles = nullptr; // the list that holds it; the list clears this when it lets go
    int Hidden = 0;
    float LifeCounter = 0.0f; // ticks left; 0: no limit
    float FadeIn = 0.0f;      // 1.0 while the fade-in runs
    float FadeSustainCounter = 0.0f;
    float FadeCounter = 0.0f; // up during the fade-in, down during the fade-out
    float FadeInLength = 0.0f;
    float FadeLength = 0.0f;
    int DoLightBlend = 0;
    int DoRotate = 0; // above 0 clockwise, below 0 anticlockwise
    int DoScale = 0;  // 1: the scales grow by their speeds
    int Data1 = 0;    // free for the creator
    int Data2 = 0;
    int Data3 = 0;
    std::shared_ptr<void> DataObject;
    float FloatData1 = 0.0f;
    std::unique_ptr<TParticlePhaseList> PhaseList; // made by the first AddPhase
    std::shared_ptr<TParticlePhase> CurrentPhase;
    float PhaseCounter = 0.0f; // ticks in the current stage
    int NoOutOfBounds = 0;     // 1: survives leaving the screen
    int KillOnFade = 1;
    int KillAfterAnim = 0; // not 0: its list kills it when its frame animation reaches an end
    float DelayCounter = 0.0f;
    ParticleHook DelayFinished;
    int UpdateOriginalCoords = 0; // 1: the motion moves ox, oy
    ParticleHook UserMove;        // replaces the motion
    ParticleHook DestinationReached;
    int DestX = 0;
    int DestY = 0;
    ParticleHook UserKill;
    std::shared_ptr<TParticleGenerator> ParticleGenerator; // an emitter carried along
    std::shared_ptr<TParticle> AttachedParticle;
    int KillAttachedParticle = 1;

private:
    float ToTicks(int ms) const;
    // 1 when the delay keeps the particle waiting this tick.
    int Waiting();
    void MoveBody();
    void CheckDestination();
    void AdvanceFade();
    void Spin();
    void Grow();
    void Age();
    // Kill for the rules that may meet a particle already dead in the same tick.
    void KillIfAlive();
};
