/*
 * Turns command-line arguments into solver settings, or into a message saying why they cannot be
 * used. One left-to-right pass sends each option and its value through a strict number check into
 * the settings, and takes the remaining argument as the level file. The first fault ends the pass,
 * and checks that need the complete settings follow it.
 */
#include "solver/solver_options.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace solver {

namespace {

// The whole text as a number; none when anything else is left over.
template <typename T> std::optional<T> Number(const std::string& text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A partial read such as "12x" stops at the x, short of the end, and is refused; so is a
    // number too large for T.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Applies one option with its value; the reason when it cannot.
std::optional<std::string> Apply(SolverOptions& options, const std::string& name, const std::string& value) {
    if (name == "--seeds") {
        const auto seeds = Number<int>(value);
        if (!seeds || *seeds < 1) {
            return "--seeds needs a whole number of at least 1, not '" + value + "'";
        }
        options.seeds = *seeds;
    } else if (name == "--first-seed") {
        const auto seed = Number<int>(value);
        if (!seed) {
            return "--first-seed needs a whole number, not '" + value + "'";
        }
        options.firstSeed = *seed;
    } else if (name == "--noise") {
        const auto degrees = Number<double>(value);
        // from_chars reads "nan" as a number, and NaN would slip past both range comparisons.
        if (!degrees || !std::isfinite(*degrees) || *degrees < 0.0 || *degrees > 180.0) {
            return "--noise needs degrees from 0 to 180, not '" + value + "'";
        }
        options.noiseDegrees = *degrees;
    } else {
        return "unknown option " + name;
    }
    return std::nullopt;
}

} // namespace

std::variant<SolverOptions, std::string> ParseSolverOptions(const std::vector<std::string>& args) {
    SolverOptions options;
    bool haveLevel = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.starts_with("--")) {
            if (i + 1 == args.size()) {
                return arg + " needs a value";
            }
            // The increment consumes the value, so a negative seed such as "-5" is never taken for
            // a file.
            if (const auto fault = Apply(options, arg, args[++i])) {
                return *fault;
            }
        } else if (haveLevel) {
            return "more than one level file: " + options.levelFile + " and " + arg;
        } else {
            options.levelFile = arg;
            haveLevel = true;
        }
    }
    if (!haveLevel || options.levelFile.empty()) {
        return std::string("no level file given");
    }
    // Subtracting avoids int overflow, as seeds is at least 1. With 10 seeds, 2147483638 is the
    // highest first seed accepted.
    if (options.firstSeed > std::numeric_limits<int>::max() - (options.seeds - 1)) {
        return std::string("the seeds run past the largest seed");
    }
    return options;
}

} // namespace solver
