#pragma once

#include <functional>
#include <string>

class TGame;

// The step of TGame::Init that the game object's display code carries out. Until that code
// is wired in here, each of them throws std::logic_error naming what is missing.

// A step that works on the game object alone.
using TGameStepHook = std::function<int(TGame& game)>;

// TGame::SetFlipSync: the page flip follows VSync.
extern TGameStepHook SetFlipSyncHook;
