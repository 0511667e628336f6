/*
 * Checks that one Reset() brings every listed piece of resource state back to its starting
 * condition. Each table row pairs a way to fill a piece with a way to tell that it is untouched,
 * and the test walks the rows before filling, after filling and after the reset. A further piece
 * of state needs only another row.
 */
#include "resources/resource_state.hpp"

#include "resources/bank_files.hpp"
#include "resources/game_text.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/pak_file_manager.hpp"
#include "resources/sound_bank.hpp"
#include "support/fresh_state.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// One piece of the resource state: how start-up fills it and whether it is as before start-up.
struct TResourcePiece {
    std::string name;
    std::function<void()> fill;
    std::function<bool()> empty;
};

// Most pieces are untouched when they are null or hold no callable. ShowErrors is a number that
// starts at 1, so its row fills it with 0 and looks for 1 again. The opener's lambda returns null,
// but the slot still counts as filled.
const TResourcePiece kPieces[] = {
    {"pack", [] { pakManager() = std::make_unique<TPakFileManager>(); }, [] { return !pakManager(); }},
    {"opener", [] { vlResourceOpener() = [](const std::string&) { return nullptr; }; },
     [] { return !vlResourceOpener(); }},
    {"imdb", [] { imdb() = std::make_unique<VLIMDB>(); }, [] { return !imdb(); }},
    {"images", [] { images() = std::make_unique<TImageBank>(); }, [] { return !images(); }},
    {"sounds", [] { sounds() = std::make_unique<TSoundBank>(); }, [] { return !sounds(); }},
    {"music", [] { music() = std::make_unique<TSoundBank>(); }, [] { return !music(); }},
    {"text", [] { GameText() = std::make_unique<VLGameText>(); }, [] { return !GameText(); }},
    {"tuning", [] { globals() = std::make_unique<VLGlobals>(); }, [] { return !globals(); }},
    {"lookups", [] { ShowErrors() = 0; }, [] { return ShowErrors() == 1; }},
    {"hooks", [] { vlStartupHooks().moveBar = [] {}; }, [] { return !vlStartupHooks().moveBar; }},
};

TEST(ResourceState, ResetLetsGoOfEveryBankAndHookAsBeforeStartUp) {
    const FreshState<TResourceState> fresh(resourceState());
    for (const TResourcePiece& piece : kPieces) {
        EXPECT_TRUE(piece.empty()) << piece.name;
        piece.fill();
    }
    // Without this pass a fill that did nothing would let the final check succeed even if Reset()
    // had no effect. It runs after all the fills, so it also shows that none undid another.
    for (const TResourcePiece& piece : kPieces) {
        ASSERT_FALSE(piece.empty()) << piece.name;
    }
    resourceState().Reset();
    for (const TResourcePiece& piece : kPieces) {
        EXPECT_TRUE(piece.empty()) << piece.name;
    }
}

} // namespace
