/*
 * Checks a Lehmer generator against the standard minstd_rand, and the rules that turn its raw
 * values into reals and integers. Next gives values from 1 to 2147483646, Real scales one of them
 * to a fraction below 1, and Int scales one Real to a range. Generators with equal seeds therefore
 * stay in step while they make the same number of draws.
 */
#include "platform/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

using platform::Random;

TEST(Random, FollowsTheLehmerSequenceOfItsSeed) {
    Random random(12345);
    std::minstd_rand reference(12345);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(random.Next(), reference()) << "value " << i;
    }
    random.Seed(12345);
    reference.seed(12345);
    for (int i = 0; i < 5; ++i) {
        // Raw value 1 becomes 0.0, and the largest, 2147483646, stays just below 1.
        EXPECT_DOUBLE_EQ(random.Real(), double(reference() - 1) / 2147483646.0) << "value " << i;
    }
}

TEST(Random, ReseedingRepeatsTheSequence) {
    Random random(777);
    const double first = random.Real();
    const int second = random.Int(1, 1000);
    random.Seed(777);
    EXPECT_EQ(random.Real(), first);
    EXPECT_EQ(random.Int(1, 1000), second);
}

// Seeds that are multiples of the modulus would freeze a plain Lehmer generator at 0.
TEST(Random, EverySeedGivesAMovingSequence) {
    // INT_MAX is the modulus itself and 0 is a multiple of it; negative seeds must also lead into
    // the valid range.
    for (const int seed : {0, 1, -1, -2, INT_MAX, INT_MIN}) {
        Random random(seed);
        std::set<std::uint32_t> values;
        for (int i = 0; i < 10; ++i) {
            const std::uint32_t value = random.Next();
            EXPECT_GE(value, 1u) << "seed " << seed;
            EXPECT_LT(value, 2147483647u) << "seed " << seed;
            values.insert(value);
        }
        EXPECT_EQ(values.size(), 10u) << "seed " << seed;
    }
}

TEST(Random, IntTakesBothEndsAndNothingOutside) {
    struct Case {
        int min, max, low, high;
    };
    const Case cases[] = {
        {1, 4, 1, 4}, {4, 1, 1, 4}, {-2, 2, -2, 2}, {3, 3, 3, 3}, {0, 1, 0, 1}, {-5, -7, -7, -5},
    };
    Random random(2024);
    for (const Case& c : cases) {
        std::set<int> seen;
        // The widest range has five values, so 2000 draws leave practically no chance of missing
        // one, and the fixed seed repeats the outcome.
        for (int i = 0; i < 2000; ++i) {
            seen.insert(random.Int(c.min, c.max));
        }
        EXPECT_EQ(*seen.begin(), c.low) << c.min << ".." << c.max;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.min << ".." << c.max;
        // With both ends matched, the count shows that no value between them is missing.
        EXPECT_EQ(seen.size(), std::size_t(c.high - c.low + 1)) << c.min << ".." << c.max;
    }
}

TEST(Random, IntScalesTheRealAsTheRuleSays) {
    // The same seed drives both, so each draw must be the rule applied to the next real.
    struct Case {
        int min, max;
    };
    const Case cases[] = {{1, 6}, {6, 1}, {100, 255}, {9, 9}, {INT_MIN, INT_MAX}};
    for (const Case& c : cases) {
        Random drawInts(99);
        Random drawReals(99);
        for (int i = 0; i < 20; ++i) {
            const double r = drawReals.Real();
            // The full int range spans 4294967296 values, which would overflow int.
            const long long lo = c.min, hi = c.max;
            // For {6, 1} the second branch scales by 1 - (-5) = 6, so r = 0.5 gives 1 + 3 = 4.
            // Equal ends also go there, and r * 1 truncates to 0.
            const long long expected = hi > lo ? lo + static_cast<long long>(r * double(hi - lo + 1))
                                               : hi + static_cast<long long>(r * double(1 - (hi - lo)));
            EXPECT_EQ(drawInts.Int(c.min, c.max), expected) << c.min << ".." << c.max << " draw " << i;
        }
    }
}

TEST(Random, RealStaysInItsHalfOpenRange) {
    struct Case {
        double low, high;
    };
    const Case cases[] = {{0.0, 1.0}, {-1.5, 1.5}, {-2.0, 0.0}, {0.01, 40.0}};
    Random random(5);
    for (const Case& c : cases) {
        for (int i = 0; i < 1000; ++i) {
            const double value = random.Real(c.low, c.high);
            EXPECT_GE(value, c.low);
            EXPECT_LT(value, c.high);
        }
    }
}

TEST(Random, GameGeneratorIsOneSharedInstance) {
    EXPECT_EQ(&platform::GameRandom(), &platform::GameRandom());
    // Seeding first makes the comparison independent of earlier draws from the shared generator.
    platform::GameRandom().Seed(42);
    Random reference(42);
    EXPECT_EQ(platform::GameRandom().Next(), reference.Next());
}
