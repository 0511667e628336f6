#pragma once

#include "common/text_drawing.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/fake_font.hpp"
#include "support/fresh_state.hpp"

#include <memory>
#include <vector>

namespace common::test {

// A recording backend with a fake font current and the game's own shadow settings; the text drawing state
// is put back to its start afterwards.
class TextLookTest : public platform::test::DrawTest {
protected:
    void SetUp() override {
        platform::SetImageFont(gameFont);
        ccShadowTextSet(2.0f, 2.0f, 0.8f);
        textDrawingState().ccTextAlpha = 1.0f;
    }

    // The drawing calls of one kind, in order.
    std::vector<platform::DrawCall> CallsOf(const platform::DrawOp op) const {
        std::vector<platform::DrawCall> calls;
        for (const platform::DrawCall& call : recorder->Calls()) {
            if (call.op == op) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    const std::shared_ptr<platform::test::FakeFont> gameFont = std::make_shared<platform::test::FakeFont>();

private:
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
};

} // namespace common::test
