#pragma once

// The key that pauses and resumes the game (P); start-up sets it again.
extern int FRAMEWORK_PAUSE_KEY;
