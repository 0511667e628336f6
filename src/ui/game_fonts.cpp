/*
 * Defines the storage for the shared font pointers, which start null.
 */
#include "ui/game_fonts.hpp"

TGameFonts gameFonts;
