#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The game's random numbers: one Lehmer generator (multiplier 48271, modulus 2^31 - 1) that can be
// reseeded, so a seeded run deals the same sequence every time.
class Random {
public:
    explicit Random(std::int32_t seed = 1) { Seed(seed); }

    // Any int is a usable seed, 0 and negative ones included.
    void Seed(std::int32_t seed);

    // Uniform in [0, 1); each call takes one step of the generator.
    double Real();
    // Uniform from low up to, not including, high (from high down to low when high < low).
    double Real(double low, double high);
    // An int between the bounds with both ends included, whichever is the larger.
    int Int(int min, int max);

    // The generator's next raw value, 1 .. 2^31 - 2.
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

private:
    std::minstd_rand engine_;
};

// The one generator the game draws from.
Random& GameRandom();

} // namespace platform
