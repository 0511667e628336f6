#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace soak {

inline constexpr int kSoaked = 0; // every level was played, whatever the figures
inline constexpr int kFailed = 1; // the command line, the game folder or a level cannot be used
inline constexpr int kDefaultLevels = 20;

inline constexpr const char* kSoakUsage = "usage: glassfall_soak [--levels N]   (in the game folder)";

// Plays the levels 1..N of the game folder one after the other in one game, each with the solver's input
// from its load through its play to its level end; after each prints its result and the resident memory,
// and at the end the growth from the first level to the last beside its target. Returns the exit status.
int RunSoak(const std::vector<std::string>& args, const std::string& gameFolder, std::ostream& out,
            std::ostream& err);

} // namespace soak
