/*
 * Saves animations and sine counters to a memory stream and loads them back, to pin down the
 * record layout and what survives the trip. The tests write to one stream and read from a second
 * one made of the same bytes. Records written by hand cover bad phase numbers and an unknown
 * leading flag.
 */
#include "unused/gfx/counter_records.hpp"

#include "gfx/animation.hpp"
#include "gfx/sine_counter.hpp"
#include "platform/memory_stream.hpp"
#include "support/host_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using CounterRecords = HostFixture;

// A new stream over the same bytes reads from the start, and the written one stays untouched.
platform::MemoryStream Rewound(const platform::MemoryStream& written) {
    return platform::MemoryStream(written.Bytes());
}

} // namespace

TEST_F(CounterRecords, AnimationComesBackWithItsPhasesAndStoredFlagsOnly) {
    const auto animation = TAnimation::Create(100, 1, 1, 1, 1);
    animation->AddPhase(250);
    animation->Start();
    animation->Manage();
    platform::MemoryStream stream;
    vlSaveTAnimation(&stream, animation.get());
    // Nine numbers up to the phase total, then the two phase lengths, at four bytes each.
    EXPECT_EQ(stream.Size(), 4 * 11);

    platform::MemoryStream read = Rewound(stream);
    const std::shared_ptr<TAnimation> loaded = vlLoadTAnimation(&read);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Active, 1);
    EXPECT_EQ(loaded->Counter, 1.0f);
    EXPECT_EQ(loaded->TotalPhases, 2);
    // 250 ms at 5 ms a tick are 50 ticks.
    EXPECT_EQ(loaded->Length[1], 50.0f);
    EXPECT_EQ(loaded->LeaveActive + loaded->Reverse + loaded->Cycle, 3);
    EXPECT_EQ(loaded->PingPong + loaded->OriginalReverse, 0);
}

TEST_F(CounterRecords, NoObjectIsOneZeroAndLoadsAsNone) {
    platform::MemoryStream stream;
    vlSaveTAnimation(&stream, nullptr);
    vlSaveTSineCounter(&stream, nullptr);
    // A missing object costs one four-byte zero, so the two saves make 8 bytes.
    EXPECT_EQ(stream.Size(), 8);
    platform::MemoryStream read = Rewound(stream);
    EXPECT_FALSE(vlLoadTAnimation(&read));
    EXPECT_FALSE(vlLoadTSineCounter(&read));
    EXPECT_FALSE(vlLoadTAnimation(nullptr));
    EXPECT_EQ(vlSaveTAnimation(nullptr, nullptr), 0);
}

TEST_F(CounterRecords, AnimationWithAPhaseOutsideTheTableIsADamagedRecord) {
    // With two phases the valid positions are 0 and 1, so a current phase of 2 is already one too
    // far.
    const struct {
        int current;
        int total;
    } cases[] = {{0, 0}, {0, 51}, {2, 2}, {-1, 1}};
    for (const auto& c : cases) {
        platform::MemoryStream stream;
        for (const int value : {1, 1, 0, c.current, 0, 0, 0, 0, c.total}) {
            stream.WriteInt(value);
        }
        platform::MemoryStream read = Rewound(stream);
        EXPECT_THROW(vlLoadTAnimation(&read), platform::StreamError) << c.current << " " << c.total;
    }
}

TEST_F(CounterRecords, SineCounterComesBackInWholeDegrees) {
    const auto counter = TSineCounter::Create(-10.5f, 359.9f, 2.5f, 1);
    counter->SetCounter(359.7f);
    platform::MemoryStream stream;
    vlSaveTSineCounter(&stream, counter.get());
    platform::MemoryStream read = Rewound(stream);
    const std::shared_ptr<TSineCounter> loaded = vlLoadTSineCounter(&read);
    ASSERT_TRUE(loaded);
    // Fractions are cut off towards zero: 359.7 becomes 359, and -10.5 becomes -10, not -11.
    EXPECT_EQ(loaded->Counter, 359.0f);
    EXPECT_EQ(loaded->EndPoint, 359.0f);
    EXPECT_EQ(loaded->ratio, 0.0f);
    EXPECT_EQ(loaded->Speed, 2.0f);
    EXPECT_EQ(loaded->StartPoint, -10.0f);
    EXPECT_EQ(loaded->RunOnce, 0);

    platform::MemoryStream flagTwo;
    // A leading 2 is treated like the 0 of a missing object: the loader returns none and does not
    // fail although nothing follows.
    flagTwo.WriteInt(2);
    platform::MemoryStream readTwo = Rewound(flagTwo);
    EXPECT_FALSE(vlLoadTSineCounter(&readTwo));
}
