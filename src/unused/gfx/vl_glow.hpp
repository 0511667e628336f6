#pragma once

#include <memory>

class TSineCounter;

// A glow strength that pulses with a sine counter, and the two drawing-state switches that draw a picture
// a second time as a white additive glow of that strength.
class VLGlow {
public:
    // How the strength follows the pulse: the values of `reverse`.
    static constexpr int Rises = 0; // from 0 by the pulse
    static constexpr int Dips = 1;  // from 1 by the pulse

    VLGlow();
    virtual ~VLGlow() = default;

    // A glow pulsing from `start` to `end` degrees at `speed` degrees a tick, `modifier` deep.
    static std::shared_ptr<VLGlow> Create(float speed, float modifier, float start, float end);

    // A fresh counter over the same range and speed; the glow and the wrap count start again.
    virtual int Reset();
    // One logic tick.
    virtual int Logic();
    // 1 when the counter has wrapped round since the previous call, counted in numWraps.
    virtual int CheckCounter();
    // Light blend in the grey of the glow's strength: the next picture drawn adds its glow.
    virtual int Process1_StartGlow() const;
    // Back to the alpha blend and white.
    virtual int Process2_EndGlow() const;

    std::shared_ptr<TSineCounter> GlowCounter;
    float Glow = 0.0f; // 0..1
    float GlowModifier = 0.3f;
    float lastCounter = 0.0f; // the counter's angle at the previous CheckCounter
    int numWraps = 0;
    int reverse = Dips;
};
