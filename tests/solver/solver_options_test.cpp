/*
 * Checks the solver's argument parser, whose result holds either the options or a text naming the
 * fault.
 */
#include "solver/solver_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using solver::ParseSolverOptions;
using solver::SolverOptions;

// An argument list and the options it must yield, in the order level file, seeds, first seed,
// noise.
struct TAccepted {
    std::vector<std::string> args;
    SolverOptions expected;
};

TEST(SolverOptions, TakesTheLevelFileAndTheOptionsInAnyOrderWithTheirDefaults) {
    // The first case shows the defaults: 10 seeds from seed 1 without noise. A value may begin
    // with a minus, as -5 does, and the level file may stand before or after the options.
    const TAccepted cases[] = {
        {{"levels/001.ini"}, {"levels/001.ini", 10, 1, 0.0}},
        {{"a.ini", "--seeds", "100", "--first-seed", "-5", "--noise", "2"}, {"a.ini", 100, -5, 2.0}},
        {{"--noise", "0.5", "a.ini", "--seeds", "1"}, {"a.ini", 1, 1, 0.5}},
        {{"--first-seed", "2147483647", "--seeds", "1", "a.ini"}, {"a.ini", 1, 2147483647, 0.0}},
    };
    for (const TAccepted& accepted : cases) {
        const auto parsed = ParseSolverOptions(accepted.args);
        // The fault text is fetched only if the check fails, when the result does hold a string.
        ASSERT_TRUE(std::holds_alternative<SolverOptions>(parsed)) << std::get<std::string>(parsed);
        const SolverOptions& options = std::get<SolverOptions>(parsed);
        EXPECT_EQ(options.levelFile, accepted.expected.levelFile);
        EXPECT_EQ(options.seeds, accepted.expected.seeds);
        EXPECT_EQ(options.firstSeed, accepted.expected.firstSeed);
        EXPECT_EQ(options.noiseDegrees, accepted.expected.noiseDegrees);
    }
}

TEST(SolverOptions, RefusesWhatCannotBePlayedNamingTheFault) {
    // Numbers must be used up whole, so 3x is refused. The last case fails by its sum: two seeds
    // from 2147483647 would need 2147483648, whereas one seed from there is accepted above.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "no level file"},
        {{"--seeds", "3"}, "no level file"},
        {{"a.ini", "b.ini"}, "more than one level file"},
        {{"a.ini", "--seeds"}, "--seeds needs a value"},
        {{"a.ini", "--seeds", "0"}, "--seeds"},
        {{"a.ini", "--seeds", "3x"}, "'3x'"},
        {{"a.ini", "--seeds", "99999999999"}, "--seeds"},
        {{"a.ini", "--first-seed", "one"}, "--first-seed"},
        {{"a.ini", "--noise", "-1"}, "--noise"},
        {{"a.ini", "--noise", "nan"}, "--noise"},
        {{"a.ini", "--noise", "181"}, "--noise"},
        {{"a.ini", "--fast", "1"}, "unknown option --fast"},
        {{"a.ini", "--first-seed", "2147483647", "--seeds", "2"}, "past the largest seed"},
    };
    for (const auto& [args, fault] : cases) {
        const auto parsed = ParseSolverOptions(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << fault;
        EXPECT_NE(std::get<std::string>(parsed).find(fault), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

} // namespace
