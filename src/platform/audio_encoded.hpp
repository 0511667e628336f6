#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A long sound's Ogg Vorbis data as it is, shared by every voice that plays it: bytes held in memory (a
// sound from a resource pack), or the file it was loaded from, which each voice reads as it plays.
class EncodedSound {
public:
    EncodedSound() = default;
    // Not explicit: bytes in memory are the common case, and every caller holds them this way.
    EncodedSound(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : bytes_(std::move(bytes)) {}
    static EncodedSound FromFile(std::string path) {
        EncodedSound file;
        file.path_ = std::move(path);
        return file;
    }

    explicit operator bool() const { return bytes_ != nullptr || !path_.empty(); }
    // Null for a sound read from its file.
    const std::shared_ptr<const std::vector<std::uint8_t>>& Bytes() const { return bytes_; }
    // Empty for a sound held in memory.
    const std::string& Path() const { return path_; }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::string path_;
};

} // namespace platform
