#include "shell/game.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/game_values.hpp"
#include "common/ini_lines.hpp"
#include "common/millisecond_clock.hpp"
#include "common/numbers.hpp"
#include "platform/audio.hpp"
#include "platform/file_stream.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "profiles/player_files.hpp"
#include "shell/debug_var.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/fps_counter.hpp"
#include "shell/game_instance.hpp"
#include "shell/ini_file.hpp"
#include "shell/vantorel_game.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The settings file is named after the game, in the writable folder.
constexpr const char* kSettingsName = "Glassfall";
constexpr const char* kTemplate = "data/default.ini";
constexpr const char* kGoodExitMarker = "goodexit.dat";
constexpr const char* kIniChangedMarker = "inichanged.dat";
constexpr const char* kProfileNameKey = "PROFILE NAME";
constexpr std::string_view kVersionKey = "Version No";

// One key of the settings file and the field it feeds: an int, or a text. A percentage is kept within
// 0..100, as its slider keeps it.
struct Setting {
    const char* key;
    int& (*number)(TGame&);
    std::string& (*text)(TGame&);
    bool percentage = false;
};

constexpr Setting kSettings[] = {
    {kVersionKey.data(), nullptr, [](TGame& g) -> std::string& { return g.VersionNumber; }},
    {"Full Screen", [](TGame& g) -> int& { return g.FullScreen; }, nullptr},
    {"Sound", [](TGame& g) -> int& { return g.Sound; }, nullptr},
    {"Music", [](TGame& g) -> int& { return g.Music; }, nullptr},
    {"Speech", [](TGame& g) -> int& { return g.Speech; }, nullptr},
    {"Sound Volume", [](TGame& g) -> int& { return g.SoundVolume; }, nullptr, true},
    {"Music Volume", [](TGame& g) -> int& { return g.MusicVolume; }, nullptr, true},
    {"Speech Volume", [](TGame& g) -> int& { return g.SpeechVolume; }, nullptr, true},
    {"Fade", [](TGame& g) -> int& { return g.Fade; }, nullptr},
    {"Particles", [](TGame& g) -> int& { return g.Particles; }, nullptr, true},
    {"Portal Splash", [](TGame& g) -> int& { return g.PortalSplash; }, nullptr},
    {"Portal Splash2", [](TGame& g) -> int& { return g.PortalSplash2; }, nullptr},
    {"Intro", [](TGame& g) -> int& { return g.IntroShow; }, nullptr},
    {"VSync", [](TGame& g) -> int& { return g.VSync; }, nullptr},
    {"Driver", [](TGame& g) -> int& { return g.Driver; }, nullptr},
    {"Sound Driver", nullptr, [](TGame& g) -> std::string& { return g.SoundDriver; }},
    {"Full Screen Process Priority", [](TGame& g) -> int& { return g.FullScreenProcess; }, nullptr},
    {"Full Screen Thread Priority", [](TGame& g) -> int& { return g.FullScreenThread; }, nullptr},
    {"Windowed Process Priority", [](TGame& g) -> int& { return g.WindowedProcess; }, nullptr},
    {"Windowed Thread Priority", [](TGame& g) -> int& { return g.WindowedThread; }, nullptr},
    {"Profile Name", nullptr, [](TGame& g) -> std::string& { return g.ProfileName; }},
    {"Region", [](TGame& g) -> int& { return g.Region; }, nullptr},
    {"Sub-Region", [](TGame& g) -> int& { return g.SubRegion; }, nullptr},
};

[[noreturn]] void StartFailure(const std::string& message) {
    ccRunTimeError(message, 1);
    ccEndProgram();
}

// Makes the folder (with every missing one above it) unless it can be listed already.
void EnsureFolder(TGame& game, const std::string& folder, const int missingCode, const std::string& failure) {
    if (platform::ListFolder(folder)) {
        return;
    }
    game.SetProgress(missingCode);
    if (!platform::CreateFolders(folder, vlFileSharingFor(folder))) {
        StartFailure(failure + folder);
    }
}

void CreateMarker(const std::string& path) {
    platform::CreateEmptyFile(path, vlFileSharingFor(path));
}

bool HasKey(const std::vector<std::string>& lines, const std::string& key) {
    return std::ranges::any_of(
        lines, [&](const std::string& line) { return platform::AsciiUpper(ccIniFirstString(line)) == key; });
}

// The template with the player's name in it, in place of the settings file. False, with the settings
// file as it was, when the template cannot be read or the new file cannot be written.
bool RestoreSettings(const std::string& settingsFile, const std::string& templateFile) {
    const std::optional<std::vector<std::string>> lines = vlReadIniFileLines(templateFile);
    if (!lines) {
        return false;
    }
    const std::string name = ccReadIniLine(settingsFile, kProfileNameKey);
    std::vector<std::string> restored = ccWriteIniLineInArray(*lines, kProfileNameKey, name);
    // A template without the key would lose the player.
    if (!HasKey(restored, kProfileNameKey)) {
        restored.push_back(ccIniLine(kProfileNameKey, name));
    }
    return vlWriteIniFileLines(settingsFile, restored);
}

// A first start finds no settings file: the shipped template stands in for it.
void ReadSettingsFile(TGame& game) {
    game.SetProgress(3);
    game.Ini->FileName = game.SubPath + kSettingsName;
    game.SetProgress(4);
    game.IniFill();
    game.SetProgress(5);
    const std::string settingsFile = game.Ini->FileName + ".ini";
    const std::string templateFile = game.DataPrefix + kTemplate;
    if (!ccFileExists(settingsFile) && ccFileExists(templateFile)) {
        game.SetProgress(5001);
        platform::CopyFile(templateFile, settingsFile, vlFileSharingFor(settingsFile));
    }
    game.SetProgress(5002);
    game.Ini->Load();
    game.SetProgress(6);
    game.IniExtract();
}

// A first choice of driver (by number, or the one the settings name), then "OpenAL" all the same.
void SelectSoundDriver(TGame& game, const int choice) {
    static const char* const kNumbered[] = {"FreeAudio", "DirectSound", "OpenAL Generic Software"};
    game.SetProgress(8);
    game.SetProgress(8001);
    if (choice >= 1 && choice <= 3) {
        game.ChangeSoundDriver(kNumbered[choice - 1], 0);
    } else if (choice <= 0) {
        game.ChangeSoundDriver(game.SoundDriver == "None" ? "FreeAudio" : game.SoundDriver, 0);
    }
    game.SetProgress(8002);
    game.SoundDriver = "OpenAL";
    game.ChangeSoundDriver(game.SoundDriver, 0);
}

// A number that does not parse leaves the field as it was; one beyond the int range stops at its end.
void ExtractNumber(TGame& game, const Setting& setting, const std::string& value) {
    const std::optional<TCheckedInt> number = ccCheckedTextToInt(value, true);
    if (!number) {
        return;
    }
    int& field = setting.number(game);
    field = number->value;
    if (setting.percentage) {
        ccRangeCheck100(field);
    }
}

// A player's name becomes a file name: one that breaks the name rule is dropped, and the game asks for a
// player as on a first start.
void ExtractText(TGame& game, const Setting& setting, const std::string& value) {
    const bool playerName = platform::AsciiUpper(setting.key) == kProfileNameKey;
    setting.text(game) = playerName && !vlIsPlayerName(value) ? std::string() : value;
}

// The version written is always this program's, whatever the file held.
std::string SettingText(TGame& game, const Setting& setting) {
    if (setting.key == kVersionKey) {
        return std::string(VERSION_NO);
    }
    return setting.text ? setting.text(game) : std::to_string(setting.number(game));
}

} // namespace

int TGame::Init(const int soundDriverChoice, int /*unused*/) {
    SetProgress(1);
    platform::GameRandom().Seed(static_cast<std::int32_t>(GameMillisecs()));
    FixedRateLogic->Label = "Ticks   ";
    LogicTime->Label = "Logic   ";
    DrawTime->Label = "Draw    ";
    CodeTime->Label = "Code    ";
    FPS->Label = "FPS     ";
    SetProgress(1001);
    EnsureFolder(*this, SubPath, 1002, "Cannot create shared data folder ");
    ReadSettingsFile(*this);
    SetProgress(6001);
    EnsureFolder(*this, ProfilePath, 6002, "Cannot create shared profiles folder ");
    SetProgress(7);
    SetFlipSync();
    SelectSoundDriver(*this, soundDriverChoice);
    SetProgress(8004);
    FixedRateLogic->Create();
    SetProgress(2);
    MusicChannel = platform::AllocChannel();
    SpeechChannel = platform::AllocChannel();
    EscapeChannel = platform::AllocChannel();
    SetProgress(9);
    return 0;
}

int TGame::SetProgress(const int code) {
    DebugInt = code;
    return 0;
}

int TGame::IniFill() {
    Ini->Clear();
    for (const Setting& setting : kSettings) {
        Ini->Add(setting.key, SettingText(*this, setting));
    }
    return 0;
}

int TGame::IniExtract() {
    for (const std::shared_ptr<TIniLine>& line : Ini->Elements()) {
        for (const Setting& setting : kSettings) {
            if (line->Name != platform::AsciiUpper(setting.key)) {
                continue;
            }
            setting.text ? ExtractText(*this, setting, line->Value)
                         : ExtractNumber(*this, setting, line->Value);
        }
    }
    return 0;
}

int TGame::IniUpdate(const int markChanged) {
    IniFill();
    Ini->Save();
    if (markChanged != 0) {
        CreateMarker(SubPath + kIniChangedMarker);
    }
    return 0;
}

int TGame::MakeGoodExit() {
    if (Game) {
        CreateMarker(Game->SubPath + kGoodExitMarker);
    }
    return 0;
}

int TGame::CheckGoodExit() {
    const std::string goodExit = SubPath + kGoodExitMarker;
    const std::string iniChanged = SubPath + kIniChangedMarker;
    if (platform::FileExists(goodExit)) {
        platform::RemoveFile(goodExit);
    } else if (platform::FileExists(iniChanged) &&
               RestoreSettings(SubPath + kSettingsName + ".ini", DataPrefix + kTemplate)) {
        ccShowAlert("Default ini file restored!");
    }
    platform::RemoveFile(iniChanged);
    return 0;
}
