#include "shell/game_settings.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/ini_lines.hpp"
#include "common/numbers.hpp"
#include "platform/file_stream.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"
#include "profiles/player_files.hpp"
#include "shell/game.hpp"
#include "shell/game_instance.hpp"
#include "shell/ini_file.hpp"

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
    {kVersionKey.data(), nullptr, [](TGame& g) -> std::string& { return g.Settings.VersionNumber; }},
    {"Full Screen", [](TGame& g) -> int& { return g.Window.FullScreen; }, nullptr},
    {"Sound", [](TGame& g) -> int& { return g.Audio.Sound; }, nullptr},
    {"Music", [](TGame& g) -> int& { return g.MusicPart.Music; }, nullptr},
    {"Speech", [](TGame& g) -> int& { return g.Audio.Speech; }, nullptr},
    {"Sound Volume", [](TGame& g) -> int& { return g.Audio.SoundVolume; }, nullptr, true},
    {"Music Volume", [](TGame& g) -> int& { return g.MusicPart.MusicVolume; }, nullptr, true},
    {"Speech Volume", [](TGame& g) -> int& { return g.Audio.SpeechVolume; }, nullptr, true},
    {"Fade", [](TGame& g) -> int& { return g.Fade; }, nullptr},
    {"Particles", [](TGame& g) -> int& { return g.Particles; }, nullptr, true},
    {"Portal Splash", [](TGame& g) -> int& { return g.PortalSplash; }, nullptr},
    {"Portal Splash2", [](TGame& g) -> int& { return g.PortalSplash2; }, nullptr},
    {"Intro", [](TGame& g) -> int& { return g.IntroShow; }, nullptr},
    {"VSync", [](TGame& g) -> int& { return g.Window.VSync; }, nullptr},
    {"Driver", [](TGame& g) -> int& { return g.Window.Driver; }, nullptr},
    {"Sound Driver", nullptr, [](TGame& g) -> std::string& { return g.Audio.SoundDriver; }},
    {"Full Screen Process Priority", [](TGame& g) -> int& { return g.Window.FullScreenProcess; }, nullptr},
    {"Full Screen Thread Priority", [](TGame& g) -> int& { return g.Window.FullScreenThread; }, nullptr},
    {"Windowed Process Priority", [](TGame& g) -> int& { return g.Window.WindowedProcess; }, nullptr},
    {"Windowed Thread Priority", [](TGame& g) -> int& { return g.Window.WindowedThread; }, nullptr},
    {"Profile Name", nullptr, [](TGame& g) -> std::string& { return g.Settings.ProfileName; }},
    {"Region", [](TGame& g) -> int& { return g.Region; }, nullptr},
    {"Sub-Region", [](TGame& g) -> int& { return g.SubRegion; }, nullptr},
};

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

TGameSettings::TGameSettings(TGame& game)
    : Ini(std::make_shared<TIniFile>()), VersionNumber(VERSION_NO), game_(game) {}

int TGameSettings::ReadSettingsFile() {
    game_.SetProgress(3);
    Ini->FileName = game_.Folders.SubPath + kSettingsName;
    game_.SetProgress(4);
    IniFill();
    game_.SetProgress(5);
    const std::string settingsFile = Ini->FileName + ".ini";
    const std::string templateFile = game_.Folders.DataPrefix + kTemplate;
    if (!ccFileExists(settingsFile) && ccFileExists(templateFile)) {
        game_.SetProgress(5001);
        platform::CopyFile(templateFile, settingsFile, vlFileSharingFor(settingsFile));
    }
    game_.SetProgress(5002);
    Ini->Load();
    game_.SetProgress(6);
    IniExtract();
    return 0;
}

int TGameSettings::IniFill() {
    Ini->Clear();
    for (const Setting& setting : kSettings) {
        Ini->Add(setting.key, SettingText(game_, setting));
    }
    return 0;
}

int TGameSettings::IniExtract() {
    for (const std::shared_ptr<TIniLine>& line : Ini->Elements()) {
        for (const Setting& setting : kSettings) {
            if (line->Name != platform::AsciiUpper(setting.key)) {
                continue;
            }
            setting.text ? ExtractText(game_, setting, line->Value)
                         : ExtractNumber(game_, setting, line->Value);
        }
    }
    return 0;
}

int TGameSettings::IniUpdate(const int markChanged) {
    IniFill();
    Ini->Save();
    if (markChanged != 0) {
        CreateMarker(game_.Folders.SubPath + kIniChangedMarker);
    }
    return 0;
}

int TGameSettings::MakeGoodExit() const {
    CreateMarker(game_.Folders.SubPath + kGoodExitMarker);
    return 0;
}

int TGameSettings::CheckGoodExit() const {
    const std::string goodExit = game_.Folders.SubPath + kGoodExitMarker;
    const std::string iniChanged = game_.Folders.SubPath + kIniChangedMarker;
    if (platform::FileExists(goodExit)) {
        platform::RemoveFile(goodExit);
    } else if (platform::FileExists(iniChanged) &&
               RestoreSettings(game_.Folders.SubPath + kSettingsName + ".ini",
                               game_.Folders.DataPrefix + kTemplate)) {
        ccShowAlert("Default ini file restored!");
    }
    platform::RemoveFile(iniChanged);
    return 0;
}
