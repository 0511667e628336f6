/*
 * Holds one string for the whole program, starting out empty.
 */
#include "common/resources_path.hpp"

std::string ResourcesPath;
