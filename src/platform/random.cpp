#include "platform/random.hpp"

namespace platform {

void Random::Seed(const std::int32_t seed) {
    // The engine maps a seed of 0 (mod 2^31 - 1) to 1, which keeps it off its one fixed point.
    engine_.seed(static_cast<std::uint32_t>(seed));
}

double Random::Real() {
    // Raw values run 1 .. modulus - 1; shifting them down by one lets 0 come up and keeps 1 out.
    constexpr double span = double(std::minstd_rand::modulus - 1);
    return double(Next() - 1) / span;
}

double Random::Real(const double low, const double high) {
    return low + Real() * (high - low);
}

int Random::Int(const int min, const int max) {
    // In 64 bits so that a range as wide as the int type cannot overflow.
    const double r = Real();
    const std::int64_t lo = min;
    const std::int64_t hi = max;
    if (hi > lo) {
        return static_cast<int>(lo + static_cast<std::int64_t>(r * double(hi - lo + 1)));
    }
    return static_cast<int>(hi + static_cast<std::int64_t>(r * double(1 - (hi - lo))));
}

Random& GameRandom() {
    static Random random;
    return random;
}

} // namespace platform
