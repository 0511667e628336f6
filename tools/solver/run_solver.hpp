#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace solver {

// The exit statuses of the solver.
inline constexpr int kPlayed = 0;  // the level was read and played, won or not
inline constexpr int kFailed = 1;  // the command line or the game folder cannot be used
inline constexpr int kRefused = 2; // the game refuses the level file

// The solver's command line, with the game's data taken from `gameFolder`: one line a seed and the tally
// on `out`, the reason for any other end on `err`. Returns the exit status.
int RunSolver(const std::vector<std::string>& args, const std::string& gameFolder, std::ostream& out,
              std::ostream& err);

} // namespace solver
