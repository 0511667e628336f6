/*
 * Keeps the score rows in memory and stores them as a row of bytes: a shifted name ended by a
 * zero, then score and level. Create sets the file path, so it comes before Load, Save,
 * CreateDefault and Zero. Add keeps the caller's order, and only Insert places a row by its score.
 */
#include "unused/profiles/high_score_list.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "platform/error_text.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// Each character of a name is stored this far down, so the names do not show in the file as text.
constexpr std::uint8_t kNameShift = 7;

constexpr std::array<const char*, 10> kDefaultNames = {"Marble Max", "Glassy",    "Ricochet", "Bank Shot",
                                                       "Combo Kid",  "Cannonier", "Chainy",   "Sparkle",
                                                       "Rolly",      "Pebble"};

// Each character becomes one byte, 'A' (65) being stored as 58. Names must keep to codes up to 255
// without code 7, which would be stored as the end mark.
void WriteName(platform::Stream& stream, const std::string& name) {
    for (const char32_t code : platform::DecodeUtf8(name)) {
        stream.WriteByte(static_cast<std::uint8_t>((code - kNameShift) & 0xFFu));
    }
    stream.WriteByte(0);
}

std::string ReadName(platform::Stream& stream) {
    std::u32string codes;
    for (std::uint8_t byte = stream.ReadByte(); byte != 0; byte = stream.ReadByte()) {
        // The mask undoes a wrap below zero: code 3 is stored as 252, and 252 + 7 = 259 comes back
        // as 3.
        codes.push_back(static_cast<char32_t>((byte + kNameShift) & 0xFF));
    }
    return platform::EncodeUtf8(codes);
}

} // namespace

int THighScoreList::Create(const std::string& path, const int maxNameLength) {
    rows.clear();
    filepath = path + ".dat";
    MaxNameLength = maxNameLength;
    return 0;
}

int THighScoreList::Add(const std::string& name, const int score, const int level) {
    rows.push_back({name, score, level});
    return 0;
}

int THighScoreList::Insert(const std::string& name, const int score, const int level) {
    // Relies on rows running from high to low. In 900, 500, 100 a new 500 goes above the old one;
    // in an empty table the place is the end.
    const auto place =
        std::ranges::find_if(rows, [score](const THighScore& row) { return row.score <= score; });
    rows.insert(place, {name, score, level});
    return 0;
}

int THighScoreList::Load() {
    rows.clear();
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFileBytes(filepath);
    if (!bytes) {
        return CreateDefault();
    }
    platform::MemoryStream stream(*bytes);
    while (!stream.Eof()) {
        const std::string name = ReadName(stream);
        // Read in a statement of its own, because the order in which call arguments are evaluated
        // is not fixed and the score must leave the stream before the level.
        const int score = stream.ReadInt();
        Add(name, score, stream.ReadInt());
    }
    return 0;
}

int THighScoreList::Save() const {
    platform::MemoryStream stream;
    for (const THighScore& row : rows) {
        WriteName(stream, row.name);
        stream.WriteInt(row.score);
        stream.WriteInt(row.level);
    }
    if (!platform::WriteFileSafely(filepath, stream.Bytes(), vlFileSharingFor(filepath))) {
        ccRunTimeError("Failed to save file " + filepath + ": " + platform::LastErrorText(), 1);
    }
    return 0;
}

int THighScoreList::CreateDefault() {
    for (int i = 0; i < int(kDefaultNames.size()); ++i) {
        // Load has emptied the table before it comes here; after any other call these rows follow
        // those already present.
        Add(kDefaultNames[std::size_t(i)], 10000 - 1000 * i, 10 - i);
    }
    return Save();
}

int THighScoreList::Zero(const int count) {
    rows.clear();
    for (int i = 0; i < count; ++i) {
        Add("Empty", 0, 0);
    }
    return Save();
}
