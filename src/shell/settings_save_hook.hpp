#pragma once

#include <functional>

class TGame;

// The road by which sound and speech settings reach the settings file: TGame::IniUpdate(markChanged) of
// the game given. The settings file's code wires it in.
extern std::function<int(TGame& game, int markChanged)> SettingsSaveHook;

// Saves through SettingsSaveHook; throws std::logic_error while nothing is wired.
int SaveSettings(TGame& game, int markChanged);
