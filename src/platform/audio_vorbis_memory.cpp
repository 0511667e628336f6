/*
 * Lets libvorbisfile decode from bytes in memory: the callbacks get the same VorbisMemory back as
 * their source and share its one position, which a seek may put at the end but not beyond.
 */
#include "platform/audio_vorbis_memory.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* reader = static_cast<VorbisMemory*>(source);
    if (size == 0) {
        return 0;
    }
    // Only whole items are given: with 10 bytes left, a size of 4 and a count of 5 gives 2 items
    // and moves the position by 8.
    const std::size_t items = std::min(count, (reader->bytes.size() - reader->pos) / size);
    // An empty block has no data pointer, and memcpy may not be handed a null one even for no bytes.
    if (items == 0) {
        return 0;
    }
    std::memcpy(out, reader->bytes.data() + reader->pos, items * size);
    reader->pos += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<VorbisMemory*>(source);
    const auto size = ogg_int64_t(reader->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = ogg_int64_t(reader->pos);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) {
        return -1;
    }
    reader->pos = std::size_t(target);
    return 0;
}

long TellMemory(void* source) {
    return long(static_cast<VorbisMemory*>(source)->pos);
}

} // namespace

// The close callback is null, so the bytes stay the caller's to release.
ov_callbacks VorbisMemoryCallbacks() {
    return {ReadMemory, SeekMemory, nullptr, TellMemory};
}

} // namespace platform
