/*
 * Runs the solver's command line: the options are parsed, the game is set up once, and the level
 * is played for consecutive seeds, each run reported before the next begins. Failures end as an
 * exit status with their reason on the error stream.
 */
#include "solver/run_solver.hpp"

#include "solver/headless_game.hpp"
#include "solver/solver_options.hpp"

#include <exception>
#include <variant>

namespace solver {

namespace {

int PlaySeeds(const SolverOptions& options, const std::string& gameFolder, std::ostream& out,
              std::ostream& err) {
    const HeadlessGame game(gameFolder);
    // Asked once before the first seed, so a refused level prints no result lines and no tally.
    if (const std::string refusal = game.Refusal(options.levelFile); !refusal.empty()) {
        err << refusal << "\n";
        return kRefused;
    }
    int won = 0;
    for (int i = 0; i < options.seeds; ++i) {
        const int seed = options.firstSeed + i;
        const RunResult result = game.Play(options.levelFile, seed, options.noiseDegrees);
        won += result.outcome == Outcome::Won ? 1 : 0;
        // The flush shows each result while later seeds still play.
        out << ResultLine(seed, result) << std::endl;
    }
    out << "won " << won << " of " << options.seeds << std::endl;
    return kPlayed;
}

} // namespace

int RunSolver(const std::vector<std::string>& args, const std::string& gameFolder, std::ostream& out,
              std::ostream& err) {
    const auto parsed = ParseSolverOptions(args);
    if (const auto* fault = std::get_if<std::string>(&parsed)) {
        err << "glassfall_solver: " << *fault << "\n" << kSolverUsage << "\n";
        return kFailed;
    }
    // Setting up the game and starting a level both throw on failure.
    try {
        return PlaySeeds(std::get<SolverOptions>(parsed), gameFolder, out, err);
    } catch (const std::exception& error) {
        err << "glassfall_solver: " << error.what() << "\n";
        return kFailed;
    }
}

} // namespace solver
