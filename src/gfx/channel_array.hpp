#pragma once

#include "platform/containers.hpp"

#include <memory>
#include <string>

class TGameSound;

namespace platform {
class Channel;
} // namespace platform

// One platform channel of the pool with the pool's bookkeeping.
class TGameChannel {
public:
    // A new game channel holding a newly allocated platform channel.
    static std::shared_ptr<TGameChannel> Create();

    // Stops the platform channel and drops it.
    int Kill();

    std::shared_ptr<platform::Channel> Channel;
    std::string name;
    int Reserved = 0;            // 1: the pool never hands this channel out
    int PlayWhenFinished = 1;    // 1: the pool hands this channel out only while it is silent
    float OriginalVolume = 1.0f; // the volume asked for at the last play, before balancing
};

// The pool of game channels that interface sounds play on: it hands its channels out in turn, skips
// those still sounding and turns every channel down when more sounds play at once than MaxVol allows.
class TChannelArray : public platform::List<TGameChannel> {
public:
    // A pool of `count` new channels; the first is Current.
    static std::shared_ptr<TChannelArray> Create(int count);

    // The balance factor for the playing channels plus `extra`, applied to every channel; returned.
    float BalanceVolumes(int extra);
    // The channel at the 1-based position; below 1 the first, past the last none.
    std::shared_ptr<TGameChannel> ChannelByIndex(int index) const;
    int CountPlaying() const;
    // The next free channel after Current, which it becomes; none when the search comes back round.
    std::shared_ptr<TGameChannel> GetChannel();
    // Stops, drops and removes every channel; the pool is empty afterwards.
    int Kill();
    int Manage();
    // Plays the sound on `channel`, or on the next free channel when none is given; returns the channel
    // used, or none when no channel was free (then nothing plays). Overwrites the sound's volume with the
    // balanced one.
    std::shared_ptr<TGameChannel> PlayGameSound(TGameSound& sound, std::shared_ptr<TGameChannel> channel,
                                                float volume, float pan);
    // Every channel's volume becomes OriginalVolume x factor x SoundVolume / 100.
    int SetVolume(float factor);
    // Takes the channel out of the pool and stops it; a new channel is appended and becomes Current.
    int StopGameChannel(const std::shared_ptr<TGameChannel>& channel);

    float MaxVol = 1.5f; // how many sounds may play at once at full volume
    std::shared_ptr<TGameChannel> Current;

private:
    // The channel after `channel` in pool order, wrapping to the first; the first when it is not in the pool.
    std::shared_ptr<TGameChannel> After(const std::shared_ptr<TGameChannel>& channel) const;
};
