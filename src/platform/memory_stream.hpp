#pragma once

#include "platform/stream.hpp"

#include <memory>

namespace platform {

// A block of memory read and written as a stream; resource-pack items are served this way, and whole
// files are built in one before a safe write.
class MemoryStream : public Stream {
public:
    explicit MemoryStream(TextEncoding encoding = TextEncoding::Latin1);
    explicit MemoryStream(std::vector<std::uint8_t> bytes, TextEncoding encoding = TextEncoding::Latin1);
    // Reads the shared block without copying it; the first write works on a copy. Null reads as empty.
    explicit MemoryStream(std::shared_ptr<const std::vector<std::uint8_t>> block,
                          TextEncoding encoding = TextEncoding::Latin1);

    std::size_t ReadSome(std::span<std::uint8_t> into) override;
    void WriteAll(std::span<const std::uint8_t> bytes) override;
    std::int64_t Position() const override { return std::int64_t(position_); }
    std::int64_t Size() const override { return std::int64_t(Bytes().size()); }
    bool Seek(std::int64_t position) override;

    const std::vector<std::uint8_t>& Bytes() const;

private:
    std::vector<std::uint8_t>& OwnBytes();

    std::shared_ptr<const std::vector<std::uint8_t>> shared_;
    std::vector<std::uint8_t> owned_;
    std::size_t position_ = 0;
};

} // namespace platform
