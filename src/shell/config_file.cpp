#include "shell/config_file.hpp"
#include "shell/shell_state.hpp"

#include "common/numbers.hpp"
#include "platform/text.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/ini_file.hpp"
#include "shell/option_values.hpp"
#include "shell/vantorel_game.hpp"

#include <stdexcept>
#include <string>

namespace {

// One line of the config file and the value it keeps; a first start writes the value's initial one.
struct TConfigKey {
    const char* key;
    int* field;
};

const TConfigKey kConfigKeys[] = {
    {"ShowTimer", &shellState.ShowTimer},
    {"FirstRun", &shellState.FirstRun},
    {"ColorBlind", &shellState.OptionValues.ColorBlind},
};

} // namespace

int ConfigIniFill() {
    shellState.ConfigIni.Clear();
    for (const TConfigKey& key : kConfigKeys) {
        shellState.ConfigIni.Add(key.key, std::to_string(*key.field));
    }
    return 0;
}

int ConfigIniExtract() {
    for (const std::shared_ptr<TIniLine>& line : shellState.ConfigIni.Elements()) {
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
    if (shellState.ConfigIni.FileName.empty()) {
        return 0;
    }
    ConfigIniFill();
    return shellState.ConfigIni.Save();
}

int ConfigIniLoad() {
    if (!Game) {
        throw std::logic_error("The config file is read before the game object exists");
    }
    shellState.ConfigIni.FileName = Game->Folders.SubPath + "config";
    ConfigIniFill();
    shellState.ConfigIni.Load();
    return ConfigIniExtract();
}
