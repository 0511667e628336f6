#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Ogg Vorbis bytes held in memory as libvorbisfile reads them: the position it has read up to.
struct VorbisMemory {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Callbacks that make libvorbisfile read and seek in a VorbisMemory handed to it as its data source.
ov_callbacks VorbisMemoryCallbacks();

} // namespace platform
