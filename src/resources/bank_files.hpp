#pragma once

#include <string>

// What the image and sound banks share: how a file argument becomes a path and a name, and whether a
// lookup of a missing name is fatal.

// When not 0, Find of a name that a bank does not hold is fatal; the game never clears it.
int& ShowErrors();

// "data/sound/Shoot.ogg" gives "SHOOT": the file name without folder and extension, upper-cased.
std::string vlBankNameOfFile(const std::string& path);
// The folder + the file, with the default extension (".png", ".wav") when the file has none of its own:
// "blackback" reads blackback.png, "title.screen" keeps ".screen".
std::string vlBankFilePath(const std::string& folder, const std::string& file, const std::string& ext);
