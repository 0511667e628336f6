/*
 * Defines the one shared sparkState, which starts with both pointers null.
 */
#include "gfx/sparks.hpp"

#include "gfx/particle_list.hpp"
#include "resources/game_image.hpp"

TSparks sparkState;
