/*
 * Gives the pause key its initial value, which other code may replace.
 */
#include "shell/framework_keys.hpp"

#include "platform/key_table.hpp"

int FRAMEWORK_PAUSE_KEY = platform::key::P;
