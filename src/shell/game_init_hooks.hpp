#pragma once

#include <functional>
#include <string>

class TGame;

// The steps of TGame::Init that the game object's audio and display code carry out. Until that code
// is wired in here, each of them throws std::logic_error naming what is missing.

// TGame::ChangeSoundDriver: selects the audio driver by name, saves the settings (marking them changed when
// asked) and resets the scheduler's timing.
using TSoundDriverHook = std::function<int(TGame& game, const std::string& driver, int markChanged)>;
// A step that works on the game object alone.
using TGameStepHook = std::function<int(TGame& game)>;

extern TSoundDriverHook ChangeSoundDriverHook;
// TGame::SetFlipSync: the page flip follows VSync.
extern TGameStepHook SetFlipSyncHook;
