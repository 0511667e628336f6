#include "mutator.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace fuzz {

namespace {

// Values at the edges of signed and unsigned types, and small counts: where readers go wrong.
constexpr std::array<std::int64_t, 20> kBoundaries = {
    0, 1, -1, 2, 16, 32, 64, 100, 127, -128, 128, 255, 256, 512, 1000, 1024, 4096, 32767, -32768, 65535};
constexpr std::array<std::int64_t, 6> kWideBoundaries = {0x7FFFFFFF,         -0x7FFFFFFF - 1, 0xFFFFFFFF,
                                                         0x7FFFFFFFFFFFFFFF, 0x100000000,     100000000};
// The bytes text readers split on, and the characters that start numbers.
constexpr std::array<char, 16> kTextBytes = {'\n', '\r', '=', '[', ']', ';', ',', ' ',
                                             '\t', '-',  '+', '.', '0', '9', '"', '\0'};

auto At(const Bytes& bytes, const std::size_t index) {
    return bytes.begin() + static_cast<std::ptrdiff_t>(index);
}

} // namespace

Mutator::Mutator(const std::uint64_t seed) : state_(seed * 2 + 1) {}

std::uint64_t Mutator::Next() {
    // xorshift64*: fast, and plenty for picking edits.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

std::size_t Mutator::Below(const std::size_t limit) {
    return limit <= 1 ? 0 : static_cast<std::size_t>(Next() % limit);
}

Bytes Mutator::Mutate(const Bytes& input, const Bytes& other, const std::size_t largest) {
    Bytes result = input;
    for (std::size_t edits = std::size_t{1} << Below(5); edits > 0; --edits) {
        EditOnce(result, other, largest);
    }
    if (result.size() > largest) {
        result.resize(largest);
    }
    return result;
}

void Mutator::EditOnce(Bytes& input, const Bytes& other, const std::size_t largest) {
    if (input.empty()) {
        Insert(input, input, largest);
        return;
    }
    const std::size_t at = Below(input.size());
    switch (Below(12)) {
    case 0:
        input[at] ^= static_cast<std::uint8_t>(1u << Below(8));
        break;
    case 1:
        input[at] = static_cast<std::uint8_t>(Next());
        break;
    case 2:
        input[at] = static_cast<std::uint8_t>(kTextBytes[Below(kTextBytes.size())]);
        break;
    case 3:
        SetNumber(input);
        break;
    case 4:
        Nudge(input);
        break;
    case 5:
    case 6:
        Delete(input);
        break;
    case 7:
    case 8:
        Insert(input, input, largest);
        break;
    case 9:
        Overwrite(input, input);
        break;
    case 10:
        Insert(input, other, largest);
        break;
    default:
        Overwrite(input, other);
    }
}

// A boundary value written over the input, as a binary number of 1, 2, 4 or 8 bytes either way round, or as
// decimal text for the readers that parse numbers.
void Mutator::SetNumber(Bytes& input) {
    const std::int64_t value = Below(4) == 0 ? kWideBoundaries[Below(kWideBoundaries.size())]
                                             : kBoundaries[Below(kBoundaries.size())];
    if (Below(2) == 0) {
        const std::string text = std::to_string(value);
        Overwrite(input, Bytes(text.begin(), text.end()));
        return;
    }
    const std::size_t width = std::size_t{1} << Below(4);
    std::array<std::uint8_t, 8> bytes{};
    std::memcpy(bytes.data(), &value, bytes.size());
    if (Below(2) == 0) {
        std::reverse(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(width));
    }
    Overwrite(input, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(width)));
}

// A byte or a little-endian 32-bit number moved up or down by a little.
void Mutator::Nudge(Bytes& input) {
    const auto step = static_cast<std::int32_t>(Below(35)) - 17;
    if (input.size() < 4 || Below(2) == 0) {
        std::uint8_t& byte = input[Below(input.size())];
        byte = static_cast<std::uint8_t>(byte + step);
        return;
    }
    const std::size_t at = Below(input.size() - 3);
    std::uint32_t number;
    std::memcpy(&number, input.data() + at, sizeof number);
    number += static_cast<std::uint32_t>(step);
    std::memcpy(input.data() + at, &number, sizeof number);
}

// Short runs mostly, now and then a long one.
std::size_t Mutator::RunLength(const std::size_t available) {
    if (available == 0) {
        return 0;
    }
    const std::size_t longest = Below(8) == 0 ? available : std::min<std::size_t>(available, 32);
    return 1 + Below(longest);
}

void Mutator::Delete(Bytes& input) {
    const std::size_t at = Below(input.size());
    const std::size_t length = RunLength(input.size() - at);
    input.erase(At(input, at), At(input, at + length));
}

// A run of `from` (or of random bytes, or one byte repeated, when `from` is empty or by chance) inserted
// at a random place.
void Mutator::Insert(Bytes& input, const Bytes& from, const std::size_t largest) {
    if (input.size() >= largest) {
        return;
    }
    const std::size_t at = Below(input.size() + 1);
    Bytes run;
    if (from.empty() || Below(4) == 0) {
        run.assign(RunLength(16), Below(2) == 0 ? static_cast<std::uint8_t>(Next())
                                                : static_cast<std::uint8_t>(kTextBytes[Below(16)]));
    } else {
        const std::size_t start = Below(from.size());
        const std::size_t length = RunLength(from.size() - start);
        run.assign(At(from, start), At(from, start + length));
    }
    run.resize(std::min(run.size(), largest - input.size()));
    input.insert(At(input, at), run.begin(), run.end());
}

void Mutator::Overwrite(Bytes& input, const Bytes& from) {
    if (from.empty() || input.empty()) {
        return;
    }
    const std::size_t start = Below(from.size());
    const std::size_t at = Below(input.size());
    const std::size_t length = std::min(RunLength(from.size() - start), input.size() - at);
    // memmove: `from` may be `input` itself, with the runs overlapping.
    std::memmove(input.data() + at, from.data() + start, length);
}

} // namespace fuzz
