// Performs one of the game's saves, or reads the result back with the game's own readers, so a driver can
// kill the save part-way and check what is left.
//
//   save_writer write KIND FOLDER GENERATION   saves generation 0 (the old file) or 1 (the new one)
//   save_writer read KIND FOLDER               prints the generation the game reads back, or fails
//
// KIND is settings, config, completed or profile. The writable folder is FOLDER; players' files lie in
// FOLDER/profiles.

#include "common/game_values.hpp"
#include "platform/files.hpp"
#include "profiles/player_files.hpp"
#include "profiles/profile_file.hpp"
#include "profiles/save_data.hpp"
#include "screens/completed_levels.hpp"
#include "screens/level_file_name.hpp"
#include "shell/config_file.hpp"
#include "shell/game_instance.hpp"
#include "shell/ini_file.hpp"
#include "shell/option_values.hpp"
#include "shell/shell_state.hpp"
#include "shell/vantorel_game.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kPlayerFile = "Ann.dat";
constexpr const char* kCompletedFile = "Annlv";
constexpr int kNoGeneration = -1;
constexpr const char* kSaveBegins = ".save-begins";
constexpr const char* kSaveEnds = ".save-ends";

// Each generation's values differ in every field the save writes, so a reader that mixes two files shows.
int SettingsVolume(const int generation) {
    return 20 + 50 * generation;
}

std::string LevelOfGeneration(const int generation) {
    return "levels/level" + std::to_string(generation + 1) + ".lvl";
}

void WriteSettings(const int generation) {
    Game->Audio.SoundVolume = SettingsVolume(generation);
    Game->MusicPart.MusicVolume = SettingsVolume(generation) + 1;
    Game->Settings.ProfileName = generation == 0 ? "Ann" : "Bob";
    Game->IniUpdate(0);
}

int ReadSettings() {
    Game->Settings.IniFill();
    Game->Settings.Ini->Load();
    Game->Settings.IniExtract();
    for (const int generation : {0, 1}) {
        if (Game->Audio.SoundVolume == SettingsVolume(generation) &&
            Game->MusicPart.MusicVolume == SettingsVolume(generation) + 1 &&
            Game->Settings.ProfileName == (generation == 0 ? "Ann" : "Bob")) {
            return generation;
        }
    }
    return kNoGeneration;
}

void WriteConfig(const int generation) {
    shellState.ConfigIni.FileName = Game->Folders.SubPath + "config";
    shellState.ShowTimer = generation;
    shellState.FirstRun = 1 - generation;
    shellState.OptionValues.ColorBlind = generation;
    ConfigIniUpdate();
}

int ReadConfig() {
    shellState.ShowTimer = kNoGeneration;
    shellState.FirstRun = kNoGeneration;
    shellState.OptionValues.ColorBlind = kNoGeneration;
    ConfigIniLoad();
    const bool whole = shellState.ShowTimer == shellState.OptionValues.ColorBlind &&
                       shellState.FirstRun == 1 - shellState.ShowTimer;
    return whole && (shellState.ShowTimer == 0 || shellState.ShowTimer == 1) ? shellState.ShowTimer
                                                                             : kNoGeneration;
}

std::string CompletedPath() {
    return Game->Folders.ProfilePath + kCompletedFile;
}

// Each generation adds its own level to those of the generations before it.
void WriteCompleted(const int generation) {
    vlAddLevelAsCompleted(CompletedPath(), LevelOfGeneration(generation), "1");
}

int ReadCompleted() {
    const std::unique_ptr<TIniFile> file = vlCreateCompletedIniFileObject(CompletedPath());
    if (vlIsLevelCompleted(*file, vlLevelName(LevelOfGeneration(0))) == 0) {
        return kNoGeneration;
    }
    return vlIsLevelCompleted(*file, vlLevelName(LevelOfGeneration(1)));
}

void WriteProfile(const int generation) {
    const std::shared_ptr<TSaveData> data = TSaveData::Create();
    for (TLevelSaveData& record : data->levelSaveData) {
        record.highscore = 1000 * (generation + 1) + record.levelno;
        record.hasCompleted = generation;
    }
    vlWritePlayerFile(Game->Folders.ProfilePath + kPlayerFile, vlProfileFileBytes(*data));
}

int ReadProfile() {
    const std::optional<std::vector<std::uint8_t>> bytes =
        platform::ReadFileBytes(Game->Folders.ProfilePath + kPlayerFile);
    if (!bytes) {
        return kNoGeneration;
    }
    const TProfileFileContent content = vlReadProfileFileBytes(*bytes);
    if (content.kind != TProfileFileKind::Profile ||
        content.data->levelSaveData.size() != std::size_t(gameNumLevels())) {
        return kNoGeneration;
    }
    const int generation = content.data->levelSaveData.front().hasCompleted;
    for (const TLevelSaveData& record : content.data->levelSaveData) {
        if (record.hasCompleted != generation ||
            record.highscore != 1000 * (generation + 1) + record.levelno) {
            return kNoGeneration;
        }
    }
    return generation;
}

struct SaveKind {
    std::string_view name;
    void (*write)(int generation);
    int (*read)();
};

constexpr SaveKind kKinds[] = {
    {"settings", WriteSettings, ReadSettings},
    {"config", WriteConfig, ReadConfig},
    {"completed", WriteCompleted, ReadCompleted},
    {"profile", WriteProfile, ReadProfile},
};

void SetUpGame(const std::string& folder) {
    SetGame(std::make_shared<TVantorelGame>());
    Game->Folders.SubPath = folder + "/";
    Game->Folders.ProfilePath = folder + "/profiles/";
    Game->Settings.Ini->FileName = folder + "/Glassfall";
    gameNumLevels() = 3;
    platform::CreateFolders(Game->Folders.ProfilePath);
}

int Usage() {
    std::fputs("usage: save_writer write KIND FOLDER GENERATION | read KIND FOLDER\n", stderr);
    return 2;
}

int Run(const std::string_view mode, const SaveKind& kind, const std::string& folder,
        const char* generation) {
    SetUpGame(folder);
    if (mode == "write" && generation) {
        // Marks in a trace where the save begins and ends, so that a driver kills only the save's own calls.
        static_cast<void>(std::filesystem::exists(folder + "/" + kSaveBegins));
        kind.write(std::stoi(generation));
        static_cast<void>(std::filesystem::exists(folder + "/" + kSaveEnds));
        return 0;
    }
    if (mode == "read") {
        const int found = kind.read();
        std::printf("%d\n", found);
        return found == kNoGeneration ? 1 : 0;
    }
    return Usage();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        return Usage();
    }
    for (const SaveKind& kind : kKinds) {
        if (kind.name == argv[2]) {
            try {
                return Run(argv[1], kind, argv[3], argc > 4 ? argv[4] : nullptr);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "save_writer: %s\n", error.what());
                return 1;
            }
        }
    }
    return Usage();
}
