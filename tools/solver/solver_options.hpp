#pragma once

#include <string>
#include <variant>
#include <vector>

namespace solver {

// What the command line asks the solver to do.
struct SolverOptions {
    std::string levelFile;
    int seeds = 10;
    int firstSeed = 1;
    double noiseDegrees = 0.0;
};

inline constexpr const char* kSolverUsage =
    "usage: glassfall_solver LEVEL_FILE [--seeds N] [--first-seed S] [--noise DEGREES]";

// The options of the command line's arguments (the program's name left out), or why they cannot be used.
std::variant<SolverOptions, std::string> ParseSolverOptions(const std::vector<std::string>& args);

} // namespace solver
