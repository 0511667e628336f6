// Built without coverage and sanitizer instrumentation: the hook runs on every block of the reader's code.
#include "coverage_map.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kMapSize = std::size_t{1} << 16;

// Counts of this run by edge (a hash of the block and the block before it), and the count buckets seen.
// Plain arrays: the hook, built without the sanitizers, would not inline std::array's instrumented index.
std::uint8_t counts[kMapSize];
std::uint8_t seen[kMapSize];
std::uintptr_t previous_block = 0;
std::size_t edges_seen = 0;

// Counts fall in buckets (1, 2, 3, 4-7, 8-15, 16-31, 32-127, 128+), so a loop taken once more is nothing
// new but a loop taken many more times is.
constexpr std::uint8_t Bucket(const std::uint8_t count) {
    if (count <= 3) {
        return count == 3 ? 4 : count;
    }
    if (count < 32) {
        return static_cast<std::uint8_t>(8u << (std::bit_width(count) - 3u));
    }
    return count < 128 ? 64 : 128;
}

} // namespace

extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    block = (block ^ (block >> 17)) * 0x9E3779B97F4A7C15ull;
    block >>= 48;
    const std::size_t edge = (block ^ previous_block) & (kMapSize - 1);
    // Saturates, so a long loop never wraps round to look like a short one.
    counts[edge] = static_cast<std::uint8_t>(counts[edge] + (counts[edge] != 0xFF));
    previous_block = block >> 1;
}

namespace fuzz {

void CoverageMap::Reset() {
    std::memset(counts, 0, sizeof counts);
    previous_block = 0;
}

bool CoverageMap::TakeNew() {
    bool found = false;
    for (std::size_t word = 0; word < kMapSize; word += sizeof(std::uint64_t)) {
        std::uint64_t some;
        std::memcpy(&some, counts + word, sizeof some);
        if (some == 0) {
            continue;
        }
        for (std::size_t edge = word; edge < word + sizeof some; ++edge) {
            const std::uint8_t bucket = Bucket(counts[edge]);
            if ((bucket & ~seen[edge]) != 0) {
                edges_seen += seen[edge] == 0;
                seen[edge] |= bucket;
                found = true;
            }
        }
    }
    return found;
}

std::size_t CoverageMap::EdgesSeen() {
    return edges_seen;
}

} // namespace fuzz
