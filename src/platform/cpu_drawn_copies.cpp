/*
 * Decides when a repeated drawing earns a cached picture and when that picture goes. Find returns
 * a cached copy, notes a first sighting, or builds a copy on a second one, evicting the least
 * recently drawn to make room. EndFrame advances the frame count by which sightings and copies
 * age.
 */
#include "platform/cpu_drawn_copies.hpp"

#include <algorithm>
#include <new>

namespace platform {

namespace {

std::size_t BytesOf(const CpuDrawnCopies::Key& key) {
    return std::size_t(key.width) * std::size_t(key.height) * 4;
}

} // namespace

std::size_t CpuDrawnCopies::Hash::operator()(const Key& key) const {
    std::size_t hash = 1469598103934665603u;
    const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211u; };
    mix(key.texture);
    mix(std::uint64_t(key.form) << 1 | std::uint64_t(key.filtered));
    mix(std::uint64_t(std::uint32_t(key.width)) << 32 | std::uint32_t(key.height));
    // Going through 32 bits keeps a negative value's sign from spreading into the upper half.
    for (const std::int32_t value : key.mapping)
        mix(std::uint32_t(value));
    for (const std::int32_t value : key.outline)
        mix(std::uint32_t(value));
    for (const std::uint16_t value : key.tint)
        mix(value);
    return hash;
}

pixman_image_t* CpuDrawnCopies::Find(const Key& key, pixman_format_code_t format, const Make& make) {
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.copy.get();
    }
    const std::size_t hash = Hash()(key);
    const std::size_t bytes = BytesOf(key);
    Seen& seen = seen_[hash % kSeenSlots];
    // Only hashes are compared here, so a collision merely makes a copy early; entries_ compares
    // whole keys. An empty slot's frame, -61, counts as stale even at frame 0.
    if (seen.hash != hash || frame_ - seen.frame > kSeenFrames || bytes > kMostBytes) {
        seen = {hash, frame_};
        return nullptr;
    }
    seen = {};
    MakeRoom(bytes);
    PixmanImage copy(pixman_image_create_bits(format, key.width, key.height, nullptr, key.width * 4));
    if (!copy)
        throw std::bad_alloc();
    make(copy.get());
    // Counted only after make returns, so a throw leaves the total matching the entries.
    bytes_ += bytes;
    return entries_.emplace(key, Entry{std::move(copy), frame_}).first->second.copy.get();
}

void CpuDrawnCopies::EndFrame() {
    ++frame_;
    if (frame_ % kSweepFrames != 0)
        return;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        const auto next = std::next(entry);
        // With sweeps every 30 frames, a copy last drawn in frame 0 survives frame 120 and goes at
        // 150.
        if (frame_ - entry->second.lastUsed > kKeptFrames)
            Drop(entry);
        entry = next;
    }
}

std::size_t CpuDrawnCopies::Copies() const {
    return entries_.size();
}

void CpuDrawnCopies::Drop(std::unordered_map<Key, Entry, Hash>::iterator entry) {
    bytes_ -= BytesOf(entry->first);
    entries_.erase(entry);
}

void CpuDrawnCopies::MakeRoom(std::size_t bytes) {
    // The copies drawn longest ago go first.
    while (bytes_ + bytes > kMostBytes) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (oldest == entries_.end() || entry->second.lastUsed < oldest->second.lastUsed)
                oldest = entry;
        // Ends the loop when nothing is left to drop.
        if (oldest == entries_.end())
            return;
        Drop(oldest);
    }
}

} // namespace platform
