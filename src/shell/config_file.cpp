#include "shell/config_file.hpp"

#include "common/numbers.hpp"
#include "platform/text.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/ini_file.hpp"
#include "shell/option_values.hpp"
#include "shell/vantorel_game.hpp"

#include <stdexcept>
#include <string>

TIniFile ConfigIni;
int ShowTimer = 1;
int FirstRun = 1;

namespace {

// One line of the config file and the value it keeps; a first start writes the value's initial one.
struct TConfigKey {
    const char* key;
    int* field;
};

const TConfigKey kConfigKeys[] = {
    {"ShowTimer", &ShowTimer},
    {"FirstRun", &FirstRun},
    {"ColorBlind", &OptionValues.ColorBlind},
};

} // namespace

int ConfigIniFill() {
    ConfigIni.Clear();
    for (const TConfigKey& key : kConfigKeys) {
        ConfigIni.Add(key.key, std::to_string(*key.field));
    }
    return 0;
}

int ConfigIniExtract() {
    for (const std::shared_ptr<TIniLine>& line : ConfigIni.Elements()) {
        for (const TConfigKey& key : kConfigKeys) {
            if (line->Name == platform::AsciiUpper(key.key)) {
                *key.field = ccTextToInt(line->Value);
            }
        }
    }
    return 0;
}

int ConfigIniUpdate() {
    // Before the start has read the file there is nothing to keep, and the values in hand would overwrite
    // the player's (or land in the working folder under no name at all).
    if (ConfigIni.FileName.empty()) {
        return 0;
    }
    ConfigIniFill();
    return ConfigIni.Save();
}

int ConfigIniLoad() {
    if (!Game) {
        throw std::logic_error("The config file is read before the game object exists");
    }
    ConfigIni.FileName = Game->Folders.SubPath + "config";
    ConfigIniFill();
    ConfigIni.Load();
    return ConfigIniExtract();
}
