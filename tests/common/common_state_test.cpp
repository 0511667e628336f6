/*
 * Checks that one Reset of the common state restores values that are reached through many separate
 * accessors. A table pairs a change with a start check for each value, and the single test walks
 * it twice, before and after the reset. A new piece of common state is covered by adding a row.
 */
#include "common/common_state.hpp"

#include "common/drawing.hpp"
#include "common/game_values.hpp"
#include "common/progress_code.hpp"
#include "common/resources_path.hpp"
#include "common/tick_delta.hpp"
#include "support/fresh_state.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One value of the common state: how a game changes it and whether it holds its start value.
struct TCommonValue {
    std::string name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

const TCommonValue kValues[] = {
    {"keys", [] { inputState().Keys[65] = 2; }, [] { return inputState().Keys[65] == 0; }},
    {"wait", [] { inputState().ccWaitIdle = nullptr; }, [] { return bool(inputState().ccWaitIdle); }},
    {"mouse", [] { vmouse().x = 40; }, [] { return vmouse().x == 0; }},
    {"shadow", [] { textDrawingState().ccTextAlpha = 0.25f; },
     [] { return textDrawingState().ccTextAlpha == 1.0f; }},
    {"errors", [] { errorState().ccGraphicalErrors = 0; },
     [] { return errorState().ccGraphicalErrors == 1; }},
    {"exit", [] { errorState().ccExitHook = nullptr; }, [] { return bool(errorState().ccExitHook); }},
    {"stop-watch", [] { stopWatch().TimeClock = 7; }, [] { return stopWatch().TimeClock == 0; }},
    {"page", [] { webLinkHooks().vlOpenPageHook = nullptr; },
     [] { return bool(webLinkHooks().vlOpenPageHook); }},
    {"delta", [] { Delta() = 0.5f; }, [] { return Delta() == 0.0f; }},
    {"progress", [] { DebugInt() = 12; }, [] { return DebugInt() == 0; }},
    {"folder", [] { ResourcesPath() = "/data/"; }, [] { return ResourcesPath().empty(); }},
    {"levels", [] { gameNumLevels() = 9; }, [] { return gameNumLevels() == 0; }},
    {"flip", [] { ccFlipSync() = -1; }, [] { return ccFlipSync() == 1; }},
};

TEST(CommonState, ResetPutsEveryValueBackAsTheGameStartedWithIt) {
    const FreshState<TCommonState> fresh(commonState());
    for (const TCommonValue& value : kValues) {
        // Earlier rows are already changed at this point, so this also shows that changing one
        // value does not disturb a later one.
        EXPECT_TRUE(value.atStart()) << value.name;
        value.change();
        // Proves that the change took effect. Without it, a row whose change did nothing would
        // still pass after the reset. ASSERT ends the test here, since the later checks would mean
        // little.
        ASSERT_FALSE(value.atStart()) << value.name;
    }
    commonState().Reset();
    for (const TCommonValue& value : kValues) {
        EXPECT_TRUE(value.atStart()) << value.name;
    }
}

} // namespace
