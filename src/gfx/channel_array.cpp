/*
 * Shares a fixed set of audio channels among the game's sounds and lowers their volume as more of
 * them play at once. PlayGameSound takes a given channel or lets GetChannel search onwards from
 * Current, then rebalances the volumes and starts the sound. Manage repeats the balancing, so the
 * remaining sounds grow louder again as others end. Each channel's OriginalVolume is the base of
 * that calculation and has to be set before balancing.
 */
#include "gfx/channel_array.hpp"

#include "common/host_sound.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"

#include <algorithm>
#include <cstddef>

namespace {

bool Sounding(const TGameChannel& channel) {
    return channel.Channel && channel.Channel->Playing();
}

// A channel with PlayWhenFinished 0 counts as free even while it sounds, so a new sound may take
// it over; a reserved one is not handed out at all.
bool Free(const TGameChannel& channel) {
    return channel.Reserved == 0 && (channel.PlayWhenFinished == 0 || !Sounding(channel));
}

} // namespace

std::shared_ptr<TGameChannel> TGameChannel::Create() {
    auto channel = std::make_shared<TGameChannel>();
    channel->Channel = platform::AllocChannel();
    return channel;
}

int TGameChannel::Kill() {
    if (Channel) {
        Channel->Stop();
    }
    Channel = nullptr;
    return 0;
}

std::shared_ptr<TChannelArray> TChannelArray::Create(const int count) {
    auto pool = std::make_shared<TChannelArray>();
    for (int i = 0; i < count; ++i) {
        pool->Add(TGameChannel::Create());
    }
    pool->Current = pool->First();
    return pool;
}

// The extra count stands for sounds about to start. If MaxVol were 4, eight sounds would give a
// factor of 0.5, while two would stay at 1, the upper limit.
float TChannelArray::BalanceVolumes(const int extra) {
    const int playing = CountPlaying() + extra;
    const float factor = playing == 0 ? 1.0f : std::min(MaxVol / float(playing), 1.0f);
    SetVolume(factor);
    return factor;
}

// Positions count from 1. An index below 1 gives the first channel, and one past the end gives
// null.
std::shared_ptr<TGameChannel> TChannelArray::ChannelByIndex(const int index) const {
    int position = 1;
    for (const std::shared_ptr<TGameChannel>& channel : Elements()) {
        if (position >= index) {
            return channel;
        }
        ++position;
    }
    return nullptr;
}

int TChannelArray::CountPlaying() const {
    int playing = 0;
    for (const std::shared_ptr<TGameChannel>& channel : Elements()) {
        playing += Sounding(*channel) ? 1 : 0;
    }
    return playing;
}

// The walk is bounded by the pool's size, so it ends even when Current has left the pool.
std::shared_ptr<TGameChannel> TChannelArray::GetChannel() {
    const std::shared_ptr<TGameChannel> start = Current;
    for (std::size_t step = 0; step < Count(); ++step) {
        // Steps on before testing, so the search goes round the pool and does not always reuse the
        // same channel. Returning to the start means that no other channel was free, and Current
        // is then back where it began.
        Current = After(Current);
        if (Current == start) {
            return nullptr;
        }
        if (Free(*Current)) {
            return Current;
        }
    }
    return nullptr;
}

int TChannelArray::Kill() {
    for (const std::shared_ptr<TGameChannel>& channel : Elements()) {
        channel->Kill();
        Remove(channel);
    }
    Current = nullptr;
    return 0;
}

int TChannelArray::Manage() {
    BalanceVolumes(0);
    return 0;
}

std::shared_ptr<TGameChannel> TChannelArray::PlayGameSound(TGameSound& sound,
                                                           std::shared_ptr<TGameChannel> channel,
                                                           const float volume, const float pan) {
    if (!channel) {
        channel = GetChannel();
    }
    if (!channel) {
        return nullptr;
    }
    // Must precede BalanceVolumes, which reads it through SetVolume. The 1 counts the new sound,
    // which is not playing yet: volume 0.8 with a factor of 0.5 gives 0.4.
    channel->OriginalVolume = volume;
    sound.volume = BalanceVolumes(1) * volume;
    sound.PlayInChannel(channel->Channel, pan);
    return channel;
}

// Works from OriginalVolume each time, so repeated calls do not compound. An original 0.8, a
// factor of 0.5 and an effects setting of 50 give 0.2.
int TChannelArray::SetVolume(const float factor) {
    const float setting = float(HostSound()->EffectsVolume()) / 100.0f;
    for (const std::shared_ptr<TGameChannel>& channel : Elements()) {
        if (channel->Channel) {
            channel->Channel->SetVolume(channel->OriginalVolume * factor * setting);
        }
    }
    return 0;
}

int TChannelArray::StopGameChannel(const std::shared_ptr<TGameChannel>& channel) {
    if (channel) {
        Remove(channel);
        if (channel->Channel) {
            channel->Channel->Stop();
        }
    }
    // A fresh channel takes the place of the stopped one, so whoever still holds the old channel
    // no longer shares it with the pool. The next search starts behind the new one.
    Current = TGameChannel::Create();
    Add(Current);
    return 0;
}

// Wraps to the first channel after the last one, and also when the given channel is null or not in
// the pool.
std::shared_ptr<TGameChannel> TChannelArray::After(const std::shared_ptr<TGameChannel>& channel) const {
    bool passed = false;
    for (const std::shared_ptr<TGameChannel>& element : Elements()) {
        if (passed) {
            return element;
        }
        passed = element == channel;
    }
    return First();
}
