/*
 * Reads a sectioned file of integers, then floats, then strings into three item lists and copies
 * them into typed fields. One key table drives both Load and RequireComplete, so a new value needs
 * a field and a table row. Load lets zz_Init fill the lists, then calls a getter for each row; a
 * getter notes a missing key in zz_Error, and zz_Close turns that note into the result. The stream
 * is read forward once, so the sections must stand in that order. RequireComplete belongs after
 * Load, because it checks the lists and fields Load leaves behind.
 */
#include "resources/globals.hpp"

#include "common/errors.hpp"
#include "common/numbers.hpp"
#include "common/resources_path.hpp"
#include "platform/file_stream.hpp"
#include "platform/text.hpp"

#include <variant>

// The type of the member pointer decides which getter Load calls, which item list is searched and
// so which section the key must stand in.
struct VLGlobals::KeyField {
    const char* key;
    std::variant<int VLGlobals::*, float VLGlobals::*, std::string VLGlobals::*> field;
};

namespace {

// zz_Init sets this text and RequireComplete compares against it, to tell a file that did not open
// from a missing key.
const std::string kReadingError = "Reading globals file";

// Replaces every occurrence, left to right, without looking again at what was put in.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start).append(to);
        // The search moves on by the length of from, which must not be empty: it would match at
        // the same place without end.
        start = at + from.size();
    }
    return result.append(text, start);
}

// One blank or none on either side of "=" gives the same item; a second blank stays.
VLGlobalItem ParseItem(const std::string& line) {
    // The blank before "=" goes first, then the one after it: "TileWidth = 32" becomes "TileWidth=
    // 32" and then "TileWidth=32".
    const std::string tight = ReplaceAll(ReplaceAll(line, " =", "="), "= ", "=");
    const std::size_t equals = tight.find('=');
    // Splits at the first "=", so a value may hold more of them: "tmpString=a=b" gives the value
    // "a=b". The line must contain one, which callers check with HasEquals; without it npos + 1
    // wraps to 0 and the whole line would become both name and value.
    return {tight.substr(0, equals), tight.substr(equals + 1)};
}

bool HasEquals(const std::string& line) {
    return line.find('=') != std::string::npos;
}

bool Contains(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

} // namespace

const std::vector<VLGlobals::KeyField>& VLGlobals::KeyTable() {
    // Row order shows in the messages: with several keys missing, Load leaves the last one in
    // zz_Error while RequireComplete names the first.
    static const std::vector<KeyField> table{
        {"LevelStartX", &VLGlobals::LevelStartX},
        {"LevelStartY", &VLGlobals::LevelStartY},
        {"LevelWidth", &VLGlobals::LevelWidth},
        {"LevelHeight", &VLGlobals::LevelHeight},
        {"TileWidth", &VLGlobals::TileWidth},
        {"TileHeight", &VLGlobals::TileHeight},
        {"ballWidth", &VLGlobals::BallWidth},
        {"ballHeight", &VLGlobals::BallHeight},
        {"BallDistanceWide", &VLGlobals::BallDistanceWide},
        {"BallDistanceDeep", &VLGlobals::BallDistanceDeep},
        {"LevelBallsMoveDistance", &VLGlobals::LevelBallsMoveDistance},
        {"tmpInt", &VLGlobals::tmpInt},
        {"LevelSelectNumVisibleBallLines", &VLGlobals::LevelSelectNumVisibleBallLines},
        {"RandomSeed", &VLGlobals::RandomSeed},
        {"ballFlyCounterLimit", &VLGlobals::ballFlyCounterLimit},
        {"ResultsStartX", &VLGlobals::ResultsStartX},
        {"ResultsStartY", &VLGlobals::ResultsStartY},
        {"ResultsGapY", &VLGlobals::ResultsGapY},
        {"ResultsStartX2", &VLGlobals::ResultsStartX2},
        {"StopDebug", &VLGlobals::StopDebug},
        {"ballVelocity", &VLGlobals::ballVelocity},
        {"ballCollDistanceRight", &VLGlobals::ballCollDistanceRight},
        {"ballCollDistanceLeft", &VLGlobals::ballCollDistanceLeft},
        {"ballCollDistanceTop", &VLGlobals::ballCollDistanceTop},
        {"ballCollDistanceBottom", &VLGlobals::ballCollDistanceBottom},
        {"ballMoveSpeed", &VLGlobals::ballMoveSpeed},
        {"ballCrashSizeMod", &VLGlobals::ballCrashSizeMod},
        {"tmpFloat", &VLGlobals::tmpFloat},
        {"tmpFloat2", &VLGlobals::tmpFloat2},
        {"tmpFloat3", &VLGlobals::tmpFloat3},
        {"tmpFloat4", &VLGlobals::tmpFloat4},
        {"LeftToMove0", &VLGlobals::LeftToMove0},
        {"LeftToMove1", &VLGlobals::LeftToMove1},
        {"LeftToMove2", &VLGlobals::LeftToMove2},
        {"CollisionDistance", &VLGlobals::CollisionDistance},
        {"levelFile", &VLGlobals::levelFile},
        {"tmpString", &VLGlobals::tmpString},
        {"tmpString2", &VLGlobals::tmpString2},
    };
    return table;
}

int VLGlobals::Load(const std::string& fileName) {
    // Returns before the getters run, since a missing key would overwrite the reading error in
    // zz_Error.
    if (zz_Init(fileName) == 0) {
        return 0;
    }
    for (const KeyField& entry : KeyTable()) {
        if (const auto* intField = std::get_if<int VLGlobals::*>(&entry.field)) {
            this->*(*intField) = GetInt(entry.key);
        } else if (const auto* floatField = std::get_if<float VLGlobals::*>(&entry.field)) {
            this->*(*floatField) = GetFloat(entry.key);
        } else if (const auto* textField = std::get_if<std::string VLGlobals::*>(&entry.field)) {
            this->*(*textField) = GetString(entry.key);
        }
    }
    return zz_Close();
}

int VLGlobals::GetInt(const std::string& key) {
    const VLGlobalItem* item = FindItem(zz_Ints, key);
    if (!item) {
        // A later successful lookup does not clear this; only the next zz_Init that opens its file
        // does.
        zz_Error = key;
        return 0;
    }
    return ccDecimalTextToInt(item->value);
}

float VLGlobals::GetFloat(const std::string& key) {
    const VLGlobalItem* item = FindItem(zz_Floats, key);
    if (!item) {
        zz_Error = key;
        return 0.0f;
    }
    return float(ccTextToFloat(item->value));
}

std::string VLGlobals::GetString(const std::string& key) {
    const VLGlobalItem* item = FindItem(zz_Strings, key);
    if (!item) {
        zz_Error = key;
        // The default is the digit and not an empty string, so testing for empty text does not
        // reveal a missing key.
        return "0";
    }
    return item->value;
}

int VLGlobals::RequireComplete() const {
    // The file name is empty until a load has given one.
    if (zz_GlobalsFilename.empty() || zz_Error == kReadingError) {
        ccRunTimeError("Error loading file " + FilePath(), 1);
        return 0;
    }
    for (const KeyField& entry : KeyTable()) {
        // Searches the lists again instead of relying on zz_Error, which holds one key at most. A
        // key in the wrong section counts as missing: "TileWidth" under "[FLOAT]" is not in
        // zz_Ints.
        if (!FindItem(SectionOf(entry), entry.key)) {
            ccRunTimeError("Error: key '" + std::string(entry.key) + "' not found in " + FilePath(), 1);
            return 0;
        }
    }
    // The play field turns screen points into tiles and slide progress into a ratio by these.
    const std::pair<const char*, int> divisors[] = {{"TileWidth", TileWidth},
                                                    {"TileHeight", TileHeight},
                                                    {"LevelBallsMoveDistance", LevelBallsMoveDistance}};
    // Runs after the key check, so a 0 that comes from a missing key has already been reported as
    // missing.
    for (const auto& [key, value] : divisors) {
        if (value <= 0) {
            ccRunTimeError("Error: key '" + std::string(key) + "' in " + FilePath() + " must be above 0", 1);
            return 0;
        }
    }
    return 0;
}

int VLGlobals::zz_Init(const std::string& fileName) {
    // The name is kept even if opening fails below, so a later load with an empty name tries the
    // same file again.
    if (!fileName.empty()) {
        zz_GlobalsFilename = fileName;
    }
    const std::unique_ptr<platform::FileStream> stream =
        platform::FileStream::Open(FilePath(), platform::OpenMode::Read);
    if (!stream) {
        zz_Error = kReadingError;
        return 0;
    }
    // The old items go only once the new stream is open. zz_Error is cleared with them because
    // zz_Close reads success from it.
    zz_Ints.clear();
    zz_Floats.clear();
    zz_Strings.clear();
    zz_Error.clear();
    // The first line is dropped without a look, so it must be the integer section's header; an
    // item placed there would be lost.
    stream->ReadLine();
    while (!stream->Eof()) {
        const std::string line = stream->ReadLine();
        // Items are tested before the section name, so an integer line with "[FLOAT]" in its value
        // does not end the section. Lines that are neither are skipped.
        if (HasEquals(line)) {
            zz_Ints.push_back(ParseItem(line));
        } else if (Contains(line, "[FLOAT]")) {
            break;
        }
    }
    // When the file ended without a "[FLOAT]" line, this loop and the next do not run, and the
    // float and string keys then count as missing.
    while (!stream->Eof()) {
        const std::string line = stream->ReadLine();
        if (HasEquals(line)) {
            zz_Floats.push_back(ParseItem(line));
        }
        if (Contains(line, "[STRING]")) {
            break;
        }
    }
    while (!stream->Eof()) {
        const std::string line = stream->ReadLine();
        if (HasEquals(line)) {
            zz_Strings.push_back(ParseItem(line));
        }
    }
    return 1;
}

// The pointer leads into the list, so it holds only until zz_Init next clears that list. Of
// "TileWidth=32" followed by "TILEWIDTH=40", the first wins and gives 32.
const VLGlobalItem* VLGlobals::FindItem(const Items& items, const std::string& key) const {
    const std::string wanted = platform::AsciiLower(key);
    for (const VLGlobalItem& item : items) {
        if (platform::AsciiLower(item.name) == wanted) {
            return &item;
        }
    }
    return nullptr;
}

// Must agree with the getter Load picks for the same type. A fourth field type would need a branch
// in both places, as the last return here takes whatever is left.
const VLGlobals::Items& VLGlobals::SectionOf(const KeyField& field) const {
    if (std::holds_alternative<int VLGlobals::*>(field.field)) {
        return zz_Ints;
    }
    if (std::holds_alternative<float VLGlobals::*>(field.field)) {
        return zz_Floats;
    }
    return zz_Strings;
}

std::string VLGlobals::FilePath() const {
    return ResourcesPath() + zz_GlobalsFilename;
}
