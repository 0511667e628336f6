/*
 * Passes a settings save on to whatever function is wired in, and reports a missing one by name.
 */
#include "shell/settings_save_hook.hpp"

#include <stdexcept>

std::function<int(TGame& game, int markChanged)> SettingsSaveHook;

int SaveSettings(TGame& game, const int markChanged) {
    if (!SettingsSaveHook) {
        throw std::logic_error("settings file writer (TGame::IniUpdate) not wired");
    }
    return SettingsSaveHook(game, markChanged);
}
