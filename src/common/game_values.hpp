#pragma once

// The number of level files, counted once at start-up; levels are numbered 1 .. gameNumLevels.
int& gameNumLevels();
