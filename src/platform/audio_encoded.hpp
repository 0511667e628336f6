#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A long sound's Ogg Vorbis file bytes, kept as they are and shared by every voice that plays them.
using EncodedSound = std::shared_ptr<const std::vector<std::uint8_t>>;

} // namespace platform
