#pragma once

#include "platform/containers.hpp"

#include <memory>

class TGameImage;
class TParticle;

// The particles of one effect, moved, animated, faded and drawn together; a particle that dies leaves the
// list by itself, also in the middle of a pass over it.
class TParticleList : public platform::List<TParticle> {
public:
    TParticleList() = default;
    virtual ~TParticleList();

    // TParticle::CreateSpecial with these values, held by this list: in front of all others (drawn first,
    // underneath them) when `first` is not 0, else behind them. A particle put in front while a pass over
    // this list runs ends that pass.
    virtual std::shared_ptr<TParticle> AddNew(int x, int y, std::shared_ptr<TGameImage> image, float dx,
                                              float dy, float ygravity, float fade, int lightBlend,
                                              int rotate, float rotationSpeed, float scale, float scaleSpeed,
                                              int life, int first);
    virtual int Draw();
    // One logic tick of every particle, without its frame animation.
    virtual int Move();
    // The frame animation of every particle that is not waiting out a delay.
    virtual int Animate();
    // Move, then the frame animation of every particle that is not waiting out a delay; those with
    // KillAfterAnim die when theirs reaches an end.
    virtual int Manage();
    // Every particle fades out from full alpha over `length` ms, after any time at full alpha it has left.
    virtual int FadeAll(int length);
    virtual int SetUseAlpha(int flag);
    virtual int SetBaseScale(float sx, float sy);
    // Particles that moved their own position start moving their original one from where they are.
    virtual int EnableUpdateOriginalCoords();
    // Every particle to its original position times its base scale.
    virtual int ScaleCoords();
    virtual int AddOffsets(float ox, float oy);
    // New base scales, and every particle to its original position scaled and moved by the offsets.
    virtual int ProcessScale(float sx, float sy, float offsetX, float offsetY);
    // Writes frame 0 of every particle at its whole-pixel position into collision layer 1, the particle
    // being the collision object.
    virtual int Collide();

    // Lets go of every particle.
    void Clear();
    // Takes the particle out of the list and hands over the list's hold on it; null when the list does not
    // hold it.
    std::shared_ptr<TParticle> Detach(const TParticle& particle);
};
