/*
 * Applies one name rule to every route by which a player's name enters, and derives file paths
 * from names that pass. vlPlayerFilePath checks the name before joining it to the folder, so the
 * existence test built on it inherits the check. Listing works the other way round, cutting the
 * ending off each folder entry and checking what remains. Whether the fonts can draw a name is a
 * separate test that leaves the rule untouched.
 */
#include "profiles/player_files.hpp"

#include "common/file_helpers.hpp"
#include "common/host_folders.hpp"
#include "common/host_player.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"

#include <algorithm>

namespace {

constexpr std::string_view kProfileEnding = ".dat";

bool IsRefused(const char32_t code) {
    const bool control = code < 32 || (code >= 127 && code <= 159);
    // The limit of 128 comes before the narrowing to char: U+012F would otherwise be cut to 0x2F,
    // which is "/", and be refused by mistake.
    return control || (code < 128 && PLAYER_NAME_REFUSED.find(char(code)) != std::string_view::npos);
}

} // namespace

bool vlIsPlayerName(const std::string_view name) {
    // A leading "." would hide the files and makes "." and ".." impossible.
    if (name.empty() || name.front() == '.') {
        return false;
    }
    int count = 0;
    bool onlySpaces = true;
    // Steps by whole code points: at moves on by the bytes read while count rises by one, so
    // accented letters count once.
    for (std::size_t at = 0; at < name.size(); ++count) {
        const platform::Utf8CodePoint read = platform::DecodeUtf8At(name, at);
        // The limit is met only when an eleventh character is read, so a name of exactly ten
        // passes.
        if (read.Malformed() || IsRefused(read.codePoint) || count == PLAYER_NAME_LIMIT) {
            return false;
        }
        onlySpaces = onlySpaces && read.codePoint == U' ';
        at += read.length;
    }
    return !onlySpaces;
}

bool vlIsDrawableNameChar(const char32_t code) {
    for (const auto* font : {&gameFonts().BitMapFont13, &gameFonts().BitMapFont16, &gameFonts().BitMapFont20,
                             &gameFonts().BitMapFont25, &gameFonts().BitMapFontPrice}) {
        // A font that is not yet made is skipped rather than counted as lacking the glyph.
        if (*font && !(*font)->HasGlyph(code)) {
            return false;
        }
    }
    return true;
}

bool vlIsDrawableName(const std::string_view name) {
    const std::u32string codes = platform::DecodeUtf8(name);
    return std::all_of(codes.begin(), codes.end(), vlIsDrawableNameChar);
}

std::optional<std::string> vlPlayerFilePath(const std::string_view name, const std::string_view ending) {
    if (!vlIsPlayerName(name)) {
        return std::nullopt;
    }
    return HostFolders()->ProfileFolder() + std::string(name) + std::string(ending);
}

bool vlPlayerFileExists(const std::string_view name) {
    const std::optional<std::string> path = vlPlayerFilePath(name, kProfileEnding);
    return path && platform::FileExists(*path);
}

std::optional<std::vector<std::string>> vlListPlayerNames() {
    // A folder that cannot be listed gives nothing, whereas a readable folder without players
    // gives an empty list.
    std::optional<std::vector<std::string>> entries = platform::ListFolder(HostFolders()->ProfileFolder());
    if (!entries) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const std::string& entry : *entries) {
        if (!entry.ends_with(kProfileEnding)) {
            continue;
        }
        const std::string name = entry.substr(0, entry.size() - kProfileEnding.size());
        // An entry named just ".dat" leaves an empty name, which is dropped here.
        if (vlIsPlayerName(name)) {
            names.push_back(name);
        }
    }
    return names;
}

std::string vlSettingsPlayerName() {
    const std::string& name = HostPlayer()->PlayerName();
    return vlIsPlayerName(name) ? name : std::string();
}

bool vlWritePlayerFile(const std::string& path, const std::span<const std::uint8_t> content) {
    const std::string folder = HostFolders()->ProfileFolder();
    // The result is not looked at; the return value comes from the write alone.
    platform::CreateFolders(folder, vlFileSharingFor(folder));
    return platform::WriteFileSafely(path, content, vlFileSharingFor(path));
}
