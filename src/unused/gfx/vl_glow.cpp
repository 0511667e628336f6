/*
 * Turns the ratio of a sine counter into a grey level for additive drawing. Logic refreshes Glow,
 * Process1_StartGlow reads it, and Process2_EndGlow must follow the glow picture to put the
 * drawing state back.
 */
#include "unused/gfx/vl_glow.hpp"

#include "common/numbers.hpp"
#include "gfx/sine_counter.hpp"
#include "platform/draw_state.hpp"

#include <cmath>

VLGlow::VLGlow() : GlowCounter(std::make_shared<TSineCounter>()) {}

std::shared_ptr<VLGlow> VLGlow::Create(const float speed, const float modifier, const float start,
                                       const float end) {
    auto glow = std::make_shared<VLGlow>();
    glow->GlowCounter->Init(start, end, speed, 0);
    glow->GlowModifier = modifier;
    return glow;
}

int VLGlow::Reset() {
    GlowCounter = TSineCounter::Create(GlowCounter->StartPoint, GlowCounter->EndPoint, GlowCounter->Speed, 0);
    numWraps = 0;
    lastCounter = 0.0f;
    Glow = 0.0f;
    return 0;
}

int VLGlow::Logic() {
    GlowCounter->Manage();
    // The sign is dropped, so both halves of the sine pulse alike. A ratio of -0.5 with modifier
    // 0.3 gives 0.15, hence a Glow of 0.85 for Dips.
    const float pulse = GlowModifier * std::fabs(GlowCounter->ratio);
    Glow = reverse == Dips ? 1.0f - pulse : pulse;
    return 0;
}

int VLGlow::CheckCounter() {
    // A wrap shows as a smaller angle than last time, such as 350 and then 10.
    const bool wrapped = GlowCounter->Counter < lastCounter;
    lastCounter = GlowCounter->Counter;
    if (!wrapped) {
        return 0;
    }
    ++numWraps;
    return 1;
}

int VLGlow::Process1_StartGlow() const {
    const int grey = ccTrunc(Glow * 255.0f);
    platform::SetBlend(platform::BlendMode::Light);
    platform::SetColor(grey, grey, grey);
    return 0;
}

int VLGlow::Process2_EndGlow() const {
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetColor(255, 255, 255);
    return 0;
}
