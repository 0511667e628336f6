#pragma once

#include <string>

// The resource folder (DataPrefix + "data/resources/"), home of the resource packs, "imdb.ini" and
// "globals.ini"; empty until start-up sets it, before any data file is read.
std::string& ResourcesPath();
