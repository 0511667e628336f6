#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The one rule for players' names, whether typed, kept in the settings file or found in the profiles
// folder, and the paths of a player's files that follow from a name.

// The longest name, in characters.
inline constexpr int PLAYER_NAME_LIMIT = 10;

// The characters a name may not hold; the name prompt ignores them as they are typed.
inline constexpr std::string_view PLAYER_NAME_REFUSED = "\"|*\\/:;~?<>,+=%";

// Whether the text may name a player: 1 to 10 characters of well-formed UTF-8, not only spaces, none of
// the refused characters, no control code (below 32, or 127 to 159) and no leading ".". Such a name is
// always a plain file name inside the profiles folder.
bool vlIsPlayerName(std::string_view name);

// Whether the game's bitmap fonts, which draw players' names on the screens, all have a glyph for each
// character of the name; before the fonts are made, every character passes. Kept apart from
// vlIsPlayerName, which also lists the players found in the profiles folder.
bool vlIsDrawableName(std::string_view name);
bool vlIsDrawableNameChar(char32_t code);

// The player's file in the profiles folder: the name followed by `ending` (".dat", "lv.ini"); nothing for
// a text that is no player's name.
std::optional<std::string> vlPlayerFilePath(std::string_view name, std::string_view ending);

// Whether the player's profile file exists; never for a text that is no player's name.
bool vlPlayerFileExists(std::string_view name);

// The players whose profile files lie in the profiles folder, in the folder's order: every entry named a
// player's name followed by ".dat" exactly. Nothing when the folder cannot be listed.
std::optional<std::vector<std::string>> vlListPlayerNames();

// The player the settings file names, when that is a player's name; else "", as when none was chosen.
std::string vlSettingsPlayerName();

// Writes a player's file whole through a temporary file (never one ending in ".dat"), making the profiles
// folder again when it has gone, and opens it to every user in the shared folder. False when it could not
// be written; the old file is then whole.
bool vlWritePlayerFile(const std::string& path, std::span<const std::uint8_t> content);
