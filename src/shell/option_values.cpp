/*
 * Defines a global set of option values, starting at its type's defaults.
 */
#include "shell/option_values.hpp"

TOptionValues OptionValues;
