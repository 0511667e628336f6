/*
 * Checks how a TChannelArray chooses a channel for a sound and shares the volume out among those
 * that play. GetChannel searches onwards from Current, wraps past the last channel and makes the
 * one it finds the new Current. PlayGameSound uses that search unless it is given a channel, then
 * balances the volumes and plays. The channels that matter to a test run on one shared FakeVoices,
 * so what would be heard can be read back from its states.
 */
#include "gfx/channel_array.hpp"

#include "gfx/fake_voices.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio_channel.hpp"
#include "support/host_fixture.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A pool of 16 silent channels whose chosen channels can be made to sound.
class ChannelPool : public HostFixture {
protected:
    // With a MaxVol of 16 even sixteen playing channels keep the factor 1, so balancing changes
    // nothing until a test lowers it.
    ChannelPool() : pool(TChannelArray::Create(16)) { pool->MaxVol = 16.0f; }

    // The 1-based position of the channel in the pool; 0 for none.
    int IndexOf(const std::shared_ptr<TGameChannel>& channel) const {
        for (int index = 1; index <= int(pool->Count()); ++index) {
            if (pool->ChannelByIndex(index) == channel) {
                return index;
            }
        }
        return 0;
    }

    // Works on whatever pool holds at the time, so a test that makes a new pool must do so before
    // calling this.
    void MakeSounding(const std::set<int>& indices) {
        for (const int index : indices) {
            pool->ChannelByIndex(index)->Channel = FakeVoices::Sounding(voices);
        }
    }

    // The buffer is empty: the tests look at which channel is chosen and at its volume, not at
    // samples.
    static std::shared_ptr<TGameSound> Sound() {
        auto sound = std::make_shared<TGameSound>();
        sound->sound = std::make_shared<platform::Sound>(std::make_shared<platform::AudioBuffer>(), false);
        return sound;
    }

    std::shared_ptr<FakeVoices> voices = std::make_shared<FakeVoices>();
    std::shared_ptr<TChannelArray> pool;
};

// The 16 has to match the size of the pools the tests create.
std::set<int> AllBut(const int kept) {
    std::set<int> indices;
    for (int index = 1; index <= 16; ++index) {
        if (index != kept) {
            indices.insert(index);
        }
    }
    return indices;
}

} // namespace

TEST_F(ChannelPool, HandsOutSilentChannelsInTurnStartingAfterTheFirst) {
    // The first channel is Current from the start, and the search begins with the one after it, so
    // channel 1 comes only after 16.
    EXPECT_EQ(IndexOf(pool->Current), 1);
    std::vector<int> handedOut;
    for (int call = 0; call < 18; ++call) {
        handedOut.push_back(IndexOf(pool->GetChannel()));
    }
    const std::vector<int> expected = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3};
    EXPECT_EQ(handedOut, expected);
}

TEST_F(ChannelPool, SkipsBusyAndReservedChannels) {
    const struct {
        const char* what;
        std::set<int> sounding;
        std::set<int> reserved;
        std::set<int> playAlong; // PlayWhenFinished 0
        int current;
        int handedOut; // 0: none
    } cases[] = {
        {"next busy", {2, 3}, {}, {}, 1, 4},
        {"next reserved", {}, {2}, {}, 1, 3},
        {"busy but need not finish", {2}, {}, {2}, 1, 2},
        {"wraps past the last", {}, {}, {}, 16, 1},
        {"every other busy", AllBut(9), {}, {}, 1, 9},
        {"only the current one silent", AllBut(1), {}, {}, 1, 0},
    };
    // PlayWhenFinished 0 lets a channel be taken while it still sounds. The search stops before it
    // comes back to Current, so a pool whose only silent channel is the current one gives none.
    for (const auto& c : cases) {
        pool = TChannelArray::Create(16);
        pool->Current = pool->ChannelByIndex(c.current);
        MakeSounding(c.sounding);
        for (const int index : c.reserved) {
            pool->ChannelByIndex(index)->Reserved = 1;
        }
        for (const int index : c.playAlong) {
            pool->ChannelByIndex(index)->PlayWhenFinished = 0;
        }
        const std::shared_ptr<TGameChannel> start = pool->Current;
        const std::shared_ptr<TGameChannel> channel = pool->GetChannel();
        EXPECT_EQ(IndexOf(channel), c.handedOut) << c.what;
        // A search that finds nothing must leave Current where it was.
        EXPECT_EQ(pool->Current, channel ? channel : start) << c.what;
    }
}

// In a pool of one the only channel is the current one, which the search does not offer even when
// it is silent.
TEST_F(ChannelPool, TinyPoolsNeverHandOutAChannel) {
    for (const int count : {0, 1}) {
        pool = TChannelArray::Create(count);
        EXPECT_EQ(pool->Count(), std::size_t(count));
        EXPECT_FALSE(pool->GetChannel()) << count;
        EXPECT_FALSE(pool->PlayGameSound(*Sound(), nullptr, 1.0f, 0.0f)) << count;
    }
}

TEST_F(ChannelPool, BalanceSharesMaxVolAmongThePlayingChannels) {
    const struct {
        float maxVol;
        std::set<int> sounding;
        int extra;
        float factor;
    } cases[] = {
        {1.5f, {}, 0, 1.0f},         {1.5f, {3, 4, 5}, 1, 0.375f}, {1.5f, {3}, 0, 1.0f},
        {16.0f, AllBut(1), 1, 1.0f}, {4.0f, AllBut(1), 1, 0.25f},
    };
    // The factor is MaxVol divided by the playing channels plus `extra`, at most 1: 1.5 / (3 + 1)
    // = 0.375, but 1.5 / 1 is held at 1. With nothing playing it is 1.
    for (const auto& c : cases) {
        pool = TChannelArray::Create(16);
        pool->MaxVol = c.maxVol;
        gameHost->SoundVolume = 80;
        MakeSounding(c.sounding);
        pool->ChannelByIndex(2)->OriginalVolume = 0.5f;
        EXPECT_FLOAT_EQ(pool->BalanceVolumes(c.extra), c.factor);
        // A channel's volume is its OriginalVolume times the factor times the sound volume of 80%.
        // Silent channels are set as well.
        EXPECT_FLOAT_EQ(pool->ChannelByIndex(1)->Channel->Volume(), c.factor * 0.8f);
        EXPECT_FLOAT_EQ(pool->ChannelByIndex(2)->Channel->Volume(), 0.5f * c.factor * 0.8f);
    }
}

TEST_F(ChannelPool, PlayGameSoundRecordsTheVolumeAndPlaysOnTheNextFreeChannel) {
    const auto sound = Sound();
    MakeSounding({2});
    // These channels get the fake voices so that playing on them can be observed.
    for (auto& channel : {pool->ChannelByIndex(3), pool->ChannelByIndex(4)}) {
        channel->Channel = std::make_shared<platform::Channel>(voices);
    }
    const std::shared_ptr<TGameChannel> channel = pool->PlayGameSound(*sound, nullptr, 0.5f, 0.25f);
    EXPECT_EQ(IndexOf(channel), 3);
    EXPECT_EQ(channel->OriginalVolume, 0.5f);
    EXPECT_EQ(sound->volume, 0.5f);
    EXPECT_TRUE(channel->Channel->Playing());
    EXPECT_EQ(channel->Channel->Volume(), 0.5f);
    EXPECT_EQ(channel->Channel->Pan(), 0.25f);

    const std::shared_ptr<TGameChannel> own = pool->ChannelByIndex(2);
    pool->MaxVol = 1.0f;
    EXPECT_EQ(pool->PlayGameSound(*sound, own, 1.0f, 0.0f), own);
    // Channels 2 and 3 are sounding and the new sound counts as one more, even though it takes
    // over channel 2, so MaxVol 1 is split in three.
    EXPECT_FLOAT_EQ(sound->volume, 1.0f / 3.0f);
    // A channel given by the caller bypasses the search, so Current stays at 3.
    EXPECT_EQ(IndexOf(pool->Current), 3);
}

TEST_F(ChannelPool, PlayGameSoundWithSoundOffStillChoosesAndBalances) {
    gameHost->Sound = 0;
    pool->ChannelByIndex(2)->Channel = std::make_shared<platform::Channel>(voices);
    const auto sound = Sound();
    const std::shared_ptr<TGameChannel> channel = pool->PlayGameSound(*sound, nullptr, 0.5f, 0.0f);
    EXPECT_EQ(IndexOf(channel), 2);
    EXPECT_EQ(channel->OriginalVolume, 0.5f);
    EXPECT_EQ(channel->Channel->Volume(), 0.5f);
    // No voice was started, although the channel was chosen and its volumes were set as usual.
    EXPECT_TRUE(voices->states.empty());
}

TEST_F(ChannelPool, BusyPoolPlaysNothing) {
    MakeSounding(AllBut(1));
    const auto sound = Sound();
    sound->volume = 0.7f;
    EXPECT_FALSE(pool->PlayGameSound(*sound, nullptr, 0.5f, 0.0f));
    // The search fails before anything is recorded, so neither the sound's volume nor the silent
    // channel's OriginalVolume changes.
    EXPECT_EQ(sound->volume, 0.7f);
    EXPECT_EQ(pool->ChannelByIndex(1)->OriginalVolume, 1.0f);
}

TEST_F(ChannelPool, StopGameChannelReplacesTheChannelAtTheEnd) {
    const std::shared_ptr<TGameChannel> third = pool->ChannelByIndex(3);
    third->Channel = FakeVoices::Sounding(voices);
    pool->StopGameChannel(third);
    EXPECT_EQ(pool->Count(), 16u);
    EXPECT_FALSE(pool->Contains(third));
    EXPECT_FALSE(third->Channel->Playing());
    // The replacement is added last and becomes Current, so the next search wraps straight to
    // channel 1.
    EXPECT_EQ(pool->Current, pool->ChannelByIndex(16));
    EXPECT_EQ(IndexOf(pool->GetChannel()), 1);

    // A channel from outside the pool removes nothing, yet a new one is still added, so the pool
    // grows.
    pool->StopGameChannel(TGameChannel::Create());
    EXPECT_EQ(pool->Count(), 17u);
}

TEST_F(ChannelPool, ChannelByIndexCountsFromOne) {
    // Index 0 gives the first channel just as 1 does, while an index past the end gives null.
    EXPECT_EQ(pool->ChannelByIndex(0), pool->First());
    EXPECT_EQ(pool->ChannelByIndex(1), pool->First());
    EXPECT_EQ(pool->ChannelByIndex(16), pool->Last());
    EXPECT_FALSE(pool->ChannelByIndex(17));
}

TEST_F(ChannelPool, KillEmptiesThePoolAndDropsEveryChannel) {
    const std::shared_ptr<TGameChannel> first = pool->First();
    first->Channel = FakeVoices::Sounding(voices);
    pool->Kill();
    EXPECT_TRUE(pool->IsEmpty());
    // Kill also clears the Channel inside each TGameChannel, so a caller who still holds one is
    // left without a voice.
    EXPECT_FALSE(first->Channel);
    EXPECT_EQ(voices->states.front(), platform::VoiceState::None);
    EXPECT_FALSE(pool->GetChannel());
    EXPECT_EQ(pool->CountPlaying(), 0);
}
