/*
 * Defines the shared step of the logic tick, starting at 0.
 */
#include "common/tick_delta.hpp"

float Delta = 0.0f;
