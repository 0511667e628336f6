#pragma once

// Where Debian keeps the game's TrueType font, which tools/install-deps installs for the tests.
inline constexpr char kCarlitoPath[] = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";
