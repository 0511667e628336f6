/*
 * Holds one integer for the whole program, starting at 0.
 */
#include "common/progress_code.hpp"

int DebugInt = 0;
