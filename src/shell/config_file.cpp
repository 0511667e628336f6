#include "shell/config_file.hpp"

#include "common/numbers.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/ini_file.hpp"
#include "shell/option_values.hpp"

#include <stdexcept>
#include <string>

TIniFile ConfigIni;
int ShowTimer = 1;
int FirstRun = 1;

int ConfigIniFill() {
    ConfigIni.Clear();
    ConfigIni.Add("ShowTimer", std::to_string(ShowTimer));
    ConfigIni.Add("FirstRun", std::to_string(FirstRun));
    ConfigIni.Add("ColorBlind", std::to_string(OptionValues.ColorBlind));
    return 0;
}

int ConfigIniExtract() {
    for (const std::shared_ptr<TIniLine>& line : ConfigIni.Elements()) {
        if (line->Name == "SHOWTIMER") {
            ShowTimer = ccTextToInt(line->Value);
        } else if (line->Name == "FIRSTRUN") {
            FirstRun = ccTextToInt(line->Value);
        } else if (line->Name == "COLORBLIND") {
            OptionValues.ColorBlind = ccTextToInt(line->Value);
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
    ConfigIni.FileName = GameFolders().SubPath + "config";
    ConfigIniFill();
    ConfigIni.Load();
    return ConfigIniExtract();
}
