/*
 * Serves reads and writes at one shared position over a block of bytes that is either owned or
 * shared. Bytes picks whichever is in use, and the first write goes through OwnBytes, which
 * switches from the shared block to a private copy.
 */
#include "platform/memory_stream.hpp"

#include <algorithm>

namespace platform {

MemoryStream::MemoryStream(const TextEncoding encoding) : Stream(encoding) {}

MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes, const TextEncoding encoding)
    : Stream(encoding), owned_(std::move(bytes)) {}

MemoryStream::MemoryStream(std::shared_ptr<const std::vector<std::uint8_t>> block,
                           const TextEncoding encoding)
    : Stream(encoding), shared_(std::move(block)) {}

const std::vector<std::uint8_t>& MemoryStream::Bytes() const {
    return shared_ ? *shared_ : owned_;
}

std::vector<std::uint8_t>& MemoryStream::OwnBytes() {
    if (shared_) {
        // The copy has the same length, so position_ stays valid across the switch.
        owned_ = *shared_;
        shared_.reset();
    }
    return owned_;
}

std::size_t MemoryStream::ReadSome(std::span<std::uint8_t> into) {
    const std::vector<std::uint8_t>& bytes = Bytes();
    // Reads stop at the end: with 10 bytes and position 8, a request for 5 gives 2, and the next
    // gives 0.
    const std::size_t count = std::min(into.size(), bytes.size() - std::min(position_, bytes.size()));
    std::copy_n(bytes.begin() + std::ptrdiff_t(position_), count, into.begin());
    position_ += count;
    return count;
}

void MemoryStream::WriteAll(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t>& own = OwnBytes();
    // Bytes past the position are overwritten, and the block grows only when needed: 5 bytes
    // written at 8 of 10 make 13.
    if (own.size() < position_ + bytes.size())
        own.resize(position_ + bytes.size());
    std::copy(bytes.begin(), bytes.end(), own.begin() + std::ptrdiff_t(position_));
    position_ += bytes.size();
}

bool MemoryStream::Seek(const std::int64_t position) {
    if (position < 0 || position > Size())
        return false;
    position_ = std::size_t(position);
    return true;
}

} // namespace platform
