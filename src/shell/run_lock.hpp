#pragma once

#include <string>

// One copy of the game at a time on a writable folder. A second copy would find the first one's "settings
// changed" marker, take it for a crash and restore the default settings over the first one's, so it must
// learn that the first runs before it reads or writes anything there.

// Takes the lock "Glassfall.lock" in the writable folder (ending in "/") for the rest of the run. False when
// another copy holds it. A folder where no lock can be made does not stop the game: without the lock it
// runs as it always did, and its files report their own faults.
bool TakeRunLock(const std::string& writableFolder);
// Lets the lock go; the end of the process does the same.
void ReleaseRunLock();
