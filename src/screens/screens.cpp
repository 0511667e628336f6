/*
 * Holds the single shared screen set, whose pointers start out null.
 */
#include "screens/screens.hpp"

TScreenSet screenSet;
