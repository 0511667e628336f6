#pragma once

#include <string>
#include <vector>

// Start-up checks of the data that the rest of the game takes for granted: each missing thing is a fatal
// error naming the file and the entry at the step that needs it, instead of a crash when it is first used.
// The shell's start-up calls them; each returns 0 when all is there.

// Every name the game asks the image database for: the start-up loader's, the play field's and the
// screens' requests, each once.
const std::vector<std::string>& vlRequiredDatabaseImages();

// "imdb.ini" in the resource folder can be read and lists every required name.
int vlCheckImageDatabase();
// The resource name space (pakManager) holds the font item "calibri.ttf".
int vlCheckFontItem();
// The resource name space holds every picture that start-up takes from the packs.
int vlCheckPackPictures();
// The image folder holds the loading screen's "loading.png".
int vlCheckLoadingPicture();
