/*
 * Carries a shadow's offset and opacity into drawing. ApplyToText passes on all three values,
 * while Apply sets only colour and alpha, so the caller shifts the shadow by X and Y itself and
 * calls Restore before drawing in normal colours.
 */
#include "common/shadow.hpp"

#include "common/text_drawing.hpp"
#include "platform/draw_state.hpp"

std::shared_ptr<TShadow> TShadow::Create(const float x, const float y, const float alpha) {
    return std::make_shared<TShadow>(x, y, alpha);
}

int TShadow::Init(const float x, const float y, const float alpha) {
    X = x;
    Y = y;
    Alpha = alpha;
    return 0;
}

int TShadow::ApplyToText() const {
    return ccShadowTextSet(X, Y, Alpha);
}

int TShadow::Copy(const TShadow& other) {
    return Init(other.X, other.Y, other.Alpha);
}

int TShadow::Apply() const {
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(Alpha);
    return 0;
}

int TShadow::Restore() const {
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1.0f);
    return 0;
}
