#pragma once

#include <string>

// One copy of the game at a time on a writable folder. A second copy would find the first one's "settings
// changed" marker, take it for a crash and restore the default settings over the first one's, so it must
// learn that the first runs before it reads or writes anything there.

enum class TRunLock {
    Taken,          // this copy may use the folder
    AlreadyRunning, // another copy holds the lock
    Refused,        // no lock can be had there, so no copy can know whether another one runs
};

// Takes the lock "Glassfall.lock" in the writable folder (ending in "/") for the rest of the run. Unless it
// is taken, `message` says why the game cannot run, for the player.
TRunLock TakeRunLock(const std::string& writableFolder, std::string& message);
// Lets the lock go; the end of the process does the same.
void ReleaseRunLock();
