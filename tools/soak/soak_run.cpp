#include "soak/soak_run.hpp"

#include "common/game_values.hpp"
#include "common/strings.hpp"
#include "resources/image_bank.hpp"
#include "resources/pak_file_manager.hpp"
#include "soak/resident_memory.hpp"
#include "solver/headless_game.hpp"
#include "solver/seed_run.hpp"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>

namespace soak {

namespace {

constexpr int kSeed = 1;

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

std::string LevelFile(const std::string& gameFolder, const int level) {
    const std::string folder = gameFolder.empty() || gameFolder == "." ? std::string() : gameFolder + "/";
    return folder + "levels/" + ccPadWithZeros(std::to_string(level), 3) + ".ini";
}

std::string Megabytes(const double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", value);
    return text;
}

std::string Growth(const double megabytes) {
    return (megabytes > 0.0 ? "+" : "") + Megabytes(megabytes);
}

// The first level fills the caches the rest share, so the growth is counted from its end; the growth from
// the second level's end tells a step of the first levels from a climb over all of them.
void ReportGrowth(const std::vector<double>& resident, std::ostream& out) {
    const double growth = resident.back() - resident.front();
    out << "resident memory " << Megabytes(resident.front()) << " after level 1, "
        << Megabytes(resident.back()) << " after level " << resident.size() << ": growth " << Growth(growth)
        << " (from level 2: " << Growth(resident.back() - resident[1]) << ")   target: no growth"
        << (growth > 0.0 ? "  MISSED" : "  met") << std::endl;
}

// A won level's fireworks burst in sparks of a picture from the resource pack, which the solver, ending its
// runs before the fireworks, never loads.
void LoadFireworksPicture() {
    const auto pack = TPakFileManager::Create(ResourcesPath, ".pak");
    AddToImageBank(pack->GetImage("particle2.png", -1), "particle2", 1, images.get());
}

int Soak(const int levels, const std::string& gameFolder, std::ostream& out, std::ostream& err) {
    const solver::HeadlessGame game(gameFolder);
    LoadFireworksPicture();
    std::vector<double> resident;
    for (int level = 1; level <= levels; ++level) {
        const std::string file = LevelFile(gameFolder, level);
        if (const std::string refusal = game.Refusal(file); !refusal.empty()) {
            err << "glassfall_soak: " << refusal << "\n";
            return kFailed;
        }
        const solver::RunResult result = game.PlayThroughLevelEnd(file, kSeed);
        resident.push_back(ResidentMegabytes());
        out << "level " << level << ": " << solver::ResultLine(kSeed, result) << "; resident "
            << Megabytes(resident.back()) << std::endl;
    }
    ReportGrowth(resident, out);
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
    } catch (const std::exception& error) {
        err << "glassfall_soak: " << error.what() << "\n";
        return kFailed;
    }
}

} // namespace soak
