#include "soak/soak_run.hpp"

#include "platform/files.hpp"
#include "soak/growth_report.hpp"
#include "soak/resident_memory.hpp"
#include "soak/soak_game.hpp"
#include "soak/soak_player.hpp"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <stdlib.h>

namespace soak {

namespace {

// Game time a level may take from the last one's results (or the start) to its own; the levels take
// about a minute each.
constexpr std::uint32_t kLevelLimitMs = 15 * 60 * 1000;
// Game time the orderly end may take after Control+Q.
constexpr std::uint32_t kEndLimitMs = 60 * 1000;

// The number of levels the command line asks for; none when it cannot be used.
std::optional<int> LevelCount(const std::vector<std::string>& args) {
    if (args.empty()) {
        return kDefaultLevels;
    }
    if (args.size() != 2 || args[0] != "--levels") {
        return std::nullopt;
    }
    int count = 0;
    const char* const end = args[1].data() + args[1].size();
    const auto [stop, error] = std::from_chars(args[1].data(), end, count);
    if (args[1].empty() || error != std::errc() || stop != end || count < 2) {
        return std::nullopt;
    }
    return count;
}

// A new, empty home for the player's files, gone with the object.
class UserFolder {
public:
    UserFolder() {
        const char* const base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/glassfall-soak-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no folder for the player's files can be made in " + pattern);
        }
        path_ = pattern;
    }
    ~UserFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::string ResultLine(const LevelWon& won, const double resident) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", double(won.timeMs) / 1000.0);
    return "level " + std::to_string(won.level) + ": won, shots " + std::to_string(won.shots) + ", time " +
           time + " s, score " + std::to_string(won.score) + ", replays after a deadlock " +
           std::to_string(won.deadlocks) + "; resident " + Megabytes(resident);
}

// Plays the levels 1..levels from the game's start; false, with the reason on `err`, when a level is not
// won in time or the levels do not come in order.
bool PlayLevels(SoakGame& game, SoakPlayer& player, const int levels, std::ostream& out, std::ostream& err) {
    std::vector<double> resident;
    std::uint32_t since = game.Millisecs();
    while (int(resident.size()) < levels) {
        game.Pass();
        if (const std::optional<LevelWon> won = player.Act()) {
            const int expected = int(resident.size()) + 1;
            if (won->level != expected) {
                err << "glassfall_soak: level " << won->level << " was won where level " << expected
                    << " was due\n";
                return false;
            }
            resident.push_back(ResidentMegabytes());
            out << ResultLine(*won, resident.back()) << std::endl;
            if (int(resident.size()) < levels) {
                player.NextLevel();
            }
            since = game.Millisecs();
        }
        if (game.Millisecs() - since > kLevelLimitMs) {
            err << "glassfall_soak: level " << resident.size() + 1 << " was not won within "
                << kLevelLimitMs / 60000 << " minutes of play\n";
            return false;
        }
    }
    ReportGrowth(resident, out);
    return true;
}

// Control+Q, and the game's orderly end; its status.
int QuitGame(SoakGame& game, SoakPlayer& player) {
    player.Quit();
    const std::uint32_t since = game.Millisecs();
    try {
        while (game.Millisecs() - since <= kEndLimitMs) {
            game.Pass();
            player.Act();
        }
    } catch (const GameEnded& ended) {
        return ended.status;
    }
    throw GameEnded{1, "the game did not end after Control+Q"};
}

int Soak(const int levels, const std::string& gameFolder, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> folder = platform::CanonicalPath(gameFolder.empty() ? "." : gameFolder);
    if (!folder) {
        err << "glassfall_soak: the game folder " << gameFolder << " cannot be found\n";
        return kFailed;
    }
    // Nobody listens to a soak.
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    const UserFolder home;
    SoakGame game(*folder, home.Path());
    SoakPlayer player(game);
    if (!PlayLevels(game, player, levels, out, err)) {
        return kFailed;
    }
    const int status = QuitGame(game, player);
    if (status != 0) {
        err << "glassfall_soak: the game ended with status " << status << "\n";
        return kFailed;
    }
    return kSoaked;
}

} // namespace

int RunSoak(const std::vector<std::string>& args, const std::string& gameFolder, std::ostream& out,
            std::ostream& err) {
    const std::optional<int> levels = LevelCount(args);
    if (!levels) {
        err << kSoakUsage << "\n";
        return kFailed;
    }
    try {
        return Soak(*levels, gameFolder, out, err);
    } catch (const GameEnded& ended) {
        err << "glassfall_soak: the game ended with status " << ended.status
            << (ended.alert.empty() ? "" : ": " + ended.alert) << "\n";
    } catch (const std::exception& error) {
        err << "glassfall_soak: " << error.what() << "\n";
    }
    return kFailed;
}

} // namespace soak
