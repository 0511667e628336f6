#pragma once

#include <functional>

// The program's entry as functions, so that main stays one line and tests can run each stage.

// Everything before the protected region: the key tables, the pause key, the single instances, the shell's
// links into the other parts, the real millisecond clock, the mutex and the seed. Returns 0.
int StaticSetUp();
// The protected region: `startUp` (GameInits in the game), the scheduler reset, then the outer loop,
// which has no exit of its own. An error that leaves the region is reported by HandleGeneralError and
// ends in Shutdown(0). Never returns.
[[noreturn]] void RunProtected(const std::function<int()>& startUp);
// One pass of the outer loop: DebugStuff, the logic ticks (a tick that ends the game ends the program here
// through Shutdown(1)), the frame and the music rotation's check. Returns 0.
int OuterLoopPass();
// While F5 is held: the tuning values, the image database and the game text are read again.
int DebugStuff();
// The whole program: the quit signals caught, StaticSetUp, then GameInits and the loop in the protected
// region. Never returns.
[[noreturn]] void RunGame();
