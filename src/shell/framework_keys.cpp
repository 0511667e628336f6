#include "shell/framework_keys.hpp"

int FRAMEWORK_PAUSE_KEY = 80;
