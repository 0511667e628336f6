#include "ui/key_repeat.hpp"
#include "ui/mouse_repeat.hpp"

#include "common/input.hpp"
#include "common/mouse_record.hpp"
#include "common/tick_delta.hpp"
#include "platform/key_table.hpp"
#include "support/host_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// The key tables start empty and are left empty; a held key or button is set before each call.
class PressRepeat : public HostFixture {
protected:
    PressRepeat() { FlushKeys(); }
    ~PressRepeat() override { FlushKeys(); }

    // Asks once per tick for `held` ticks, then once with the press released; gives (tick, report) for every
    // call that reported.
    static std::vector<std::pair<int, int>> Reports(const std::function<int(bool)>& ask, const int held) {
        std::vector<std::pair<int, int>> reports;
        for (int tick = 0; tick <= held; ++tick) {
            if (const int report = ask(tick < held); report != 0) {
                reports.emplace_back(tick, report);
            }
        }
        return reports;
    }

    static int AskKey(TKeyRepeat& repeat, const bool down) {
        down ? ccPutKeyDown(platform::key::Up) : ccPutKeyUp(platform::key::Up);
        return repeat.GetKey(platform::key::Up);
    }
};

using Reported = std::vector<std::pair<int, int>>;

TEST_F(PressRepeat, AHeldKeyReportsItsPressThenAfterTheDelayThenEveryInterval) {
    struct Case {
        const char* name;
        int initial;
        int repeat;
        int held;
        float delta;
        Reported reports;
    };
    const Case cases[] = {
        {"tapped for one tick", 400, 100, 1, 1.0f, {{0, 1}}},
        {"400 and 100 ms", 400, 100, 121, 1.0f, {{0, 1}, {80, 1}, {100, 1}, {120, 1}}},
        {"no initial delay: no repeat", 0, 100, 200, 1.0f, {{0, 1}}},
        {"an interval under one tick ends with the delay", 400, 4, 200, 1.0f, {{0, 1}, {80, 1}}},
        // A fractional step counts whole in the interval, which is truncated after every step, but only
        // its fraction in the initial delay.
        {"half steps", 400, 100, 181, 0.5f, {{0, 1}, {160, 1}, {180, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Delta() = c.delta;
        TKeyRepeat repeat(c.initial, c.repeat);
        EXPECT_EQ(Reports([&](const bool down) { return AskKey(repeat, down); }, c.held), c.reports);
        EXPECT_EQ(repeat.LastState, 0);
        EXPECT_FLOAT_EQ(repeat.InitialDelayCounter, 0.0f);
        EXPECT_EQ(repeat.DelayCounter, 0);
    }
}

TEST_F(PressRepeat, APressAfterAReleaseStartsOver) {
    const auto repeat = TKeyRepeat::Create(400, 100);
    for (int tick = 0; tick < 90; ++tick) {
        AskKey(*repeat, true);
    }
    EXPECT_EQ(AskKey(*repeat, false), 0);
    EXPECT_EQ(AskKey(*repeat, true), 1);
    EXPECT_EQ(AskKey(*repeat, true), 0);
}

TEST_F(PressRepeat, HeldMouseButtonsGiveOneForThePressAndTwoForEachRepeat) {
    const auto repeat = TMouseRepeat::Create(400, 100);
    TMouseRecord& mouse = *gameHost->Mouse;
    const auto ask = [&](const bool down) {
        mouse.b3 = down ? 1 : 0; // any button counts
        mouse.CalcButtonTotals();
        return repeat->GetButton();
    };
    EXPECT_EQ(Reports(ask, 101), (Reported{{0, 1}, {80, 2}, {100, 2}}));
}

} // namespace
