#pragma once

#include "pakwriter/pak_writer.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Packs for the reader and name-space tests, made by the data build's own writer and damaged by hand.
namespace pak_test {

inline std::vector<std::uint8_t> Bytes(const std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Bytes that deflate cannot shrink, so the zlib stream holds them in stored blocks.
inline std::vector<std::uint8_t> Noise(const std::size_t size, const unsigned seed = 1) {
    std::minstd_rand random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& byte : bytes)
        byte = std::uint8_t(random() >> 7);
    return bytes;
}

inline std::vector<std::uint8_t> MakePak(std::vector<pakwriter::PakEntry> entries,
                                         const pakwriter::PakVersion version) {
    return pakwriter::BuildPak(std::move(entries), version);
}

inline std::string PakText(std::vector<pakwriter::PakEntry> entries, const pakwriter::PakVersion version) {
    return Text(MakePak(std::move(entries), version));
}

inline void PutInt(std::vector<std::uint8_t>& bytes, const std::size_t at, const std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = std::uint8_t(std::uint32_t(value) >> (8 * i));
}

inline std::int32_t GetInt(const std::vector<std::uint8_t>& bytes, const std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(bytes.at(at + i)) << (8 * i);
    return std::int32_t(value);
}

} // namespace pak_test
