#pragma once

// The number of level files ("*.ini") in the levels folder of the resource folder; 0 when the folder
// cannot be listed.
int CountNumberOfLevels();
