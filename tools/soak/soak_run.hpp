#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace soak {

inline constexpr int kSoaked = 0; // every level was played, whatever the figures
inline constexpr int kFailed = 1; // the command line, the game folder or a level cannot be used
inline constexpr int kDefaultLevels = 20;

inline constexpr const char* kSoakUsage = "usage: glassfall_soak [--levels N]   (in the game folder)";

// Starts the game of the game folder in this process with a new player and plays it through its input with
// the solver's bot: the name prompt, the title screen, the level selection, then the levels 1..N one after
// the other through each one's results and Next Level, and Control+Q at the end. After each level prints
// its result and the resident memory, and at the end the growth from the first and from the second level
// to the last beside its target. Returns the exit status.
int RunSoak(const std::vector<std::string>& args, const std::string& gameFolder, std::ostream& out,
            std::ostream& err);

} // namespace soak
