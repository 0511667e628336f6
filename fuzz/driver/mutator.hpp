#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

using Bytes = std::vector<std::uint8_t>;

// Makes a new input from a kept one by a short stack of random edits (AFL's "havoc"): bits flipped, bytes
// set to random or boundary values, numbers nudged, runs deleted, copied or repeated, and runs spliced in
// from a second kept input. Seeded, so a run can be repeated.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed);

    // A new input made from `input`, never longer than `largest`; `other` lends runs to splice in.
    Bytes Mutate(const Bytes& input, const Bytes& other, std::size_t largest);
    // A random number below `limit` (at least 1).
    std::size_t Below(std::size_t limit);

private:
    void EditOnce(Bytes& input, const Bytes& other, std::size_t largest);
    void SetNumber(Bytes& input);
    void Nudge(Bytes& input);
    void Delete(Bytes& input);
    void Insert(Bytes& input, const Bytes& from, std::size_t largest);
    void Overwrite(Bytes& input, const Bytes& from);
    std::size_t RunLength(std::size_t available);
    std::uint64_t Next();

    std::uint64_t state_;
};

} // namespace fuzz
