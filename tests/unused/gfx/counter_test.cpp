/*
 * Runs tick counters, a list of them and a blinking flasher tick by tick, and records the ticks in
 * which something happens. Times go in as milliseconds and are kept as ticks of 5 ms, so 100 ms
 * become 20 ticks. A counter reports its end once, while a finished flasher goes on reporting it.
 */
#include "unused/gfx/counter.hpp"
#include "unused/gfx/counter_list.hpp"
#include "unused/gfx/flasher.hpp"

#include "support/host_fixture.hpp"

#include <vector>

namespace {

using Counters = HostFixture;

// Notes the ticks in which the flasher asked for its sound.
class ListeningFlasher : public TFlasher {
public:
    // Replaces the sound by a note of the tick; the method is const, hence the mutable list.
    int PlayFlashSound() const override {
        sounds.push_back(tick);
        return 0;
    }

    int tick = 0;
    mutable std::vector<int> sounds;
};

} // namespace

TEST_F(Counters, CounterRunsDownItsTicksAndReportsTheTickItEnds) {
    const auto counter = TCounter::Create(100, 1);
    EXPECT_EQ(counter->Counter, 20.0f);
    EXPECT_EQ(counter->Active, 1);
    EXPECT_EQ(counter->GetRatio(), 1.0f);
    std::vector<int> ends;
    // The loop runs five ticks past the end to show that Manage returns 1 just once.
    for (int tick = 1; tick <= 25; ++tick) {
        if (counter->Manage() == 1) {
            ends.push_back(tick);
        }
        if (tick == 5) {
            EXPECT_EQ(counter->GetRatio(), 0.75f);
        }
    }
    EXPECT_EQ(ends, std::vector<int>{20});
    EXPECT_EQ(counter->Counter, 0.0f);
    EXPECT_EQ(counter->Active, 0);
    EXPECT_EQ(counter->GetRatio(), 0.0f);
    const auto idle = TCounter::Create(100, 0);
    EXPECT_EQ(idle->Manage(), 0);
    EXPECT_EQ(idle->Counter, 0.0f);
    EXPECT_EQ(idle->CounterLength, 20);
}

TEST_F(Counters, ListRemovesFinishedCountersOnlyWhenAsked) {
    for (const int remove : {0, 1}) {
        TCounterList list;
        // 10 ms last 2 ticks and 20 ms last 4, which is where the counts drop to 1 and 0 when
        // removal is asked for.
        const auto shorter = list.AddNew(10);
        list.AddNew(20);
        std::vector<std::size_t> counts;
        for (int tick = 1; tick <= 5; ++tick) {
            list.Manage(remove);
            counts.push_back(list.Count());
        }
        EXPECT_EQ(counts, remove != 0 ? (std::vector<std::size_t>{2, 1, 1, 0, 0})
                                      : (std::vector<std::size_t>{2, 2, 2, 2, 2}));
        EXPECT_EQ(shorter->Manage(), 0);
    }
}

TEST_F(Counters, FlasherWaitsOutItsDelayThenBlinksUntilItsTotalTimeRunsOut) {
    auto flasher = std::make_shared<ListeningFlasher>();
    // Assigning through the base copies just the TFlasher fields, so the object keeps its own
    // PlayFlashSound.
    static_cast<TFlasher&>(*flasher) = *TFlasher::Create(1000, 100, 50, 200); // the timings Create works out
    EXPECT_EQ(flasher->AnimCounter, 200.0f);
    EXPECT_EQ(flasher->OnLength, 20);
    EXPECT_EQ(flasher->OffLength, 10);
    EXPECT_EQ(flasher->FlashCounter, 20.0f);
    // The 200 ms delay is 40 of the 200 ticks; AnimCounter counts down, so the delay ends at 160.
    EXPECT_EQ(flasher->DelayEnd, 160);
    std::vector<int> switches;
    int firstEnd = 0;
    int state = flasher->FlashState;
    for (int tick = 1; tick <= 210; ++tick) {
        flasher->tick = tick;
        if (flasher->Manage() == 1 && firstEnd == 0) {
            firstEnd = tick;
        }
        if (tick == 39) {
            EXPECT_EQ(flasher->FlashCounter, 20.0f);
        }
        if (flasher->FlashState != state) {
            state = flasher->FlashState;
            switches.push_back(tick);
        }
    }
    // After the first switch a phase lasts its length plus one tick: 11 ticks off from 60 to 71,
    // 21 on from 71 to 92.
    EXPECT_EQ(std::vector<int>(switches.begin(), switches.begin() + 3), (std::vector<int>{60, 71, 92}));
    EXPECT_EQ(firstEnd, 200);
    // Only a switch from off to on sounds.
    EXPECT_EQ(std::vector<int>(flasher->sounds.begin(), flasher->sounds.begin() + 2),
              (std::vector<int>{71, 103}));
    const int last = flasher->FlashState;
    EXPECT_EQ(flasher->Manage(), 1);
    EXPECT_EQ(flasher->FlashState, last);
}
