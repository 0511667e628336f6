#pragma once

#include <memory>
#include <string>
#include <vector>

// One key and value line of the tuning-values file.
struct VLGlobalItem {
    std::string name;
    std::string value;
};

// The tuning values of the board, the marbles, the cannon and the results panel, read from "globals.ini" in
// the resource folder; the play field and the marbles read the value fields directly.
class VLGlobals {
public:
    // Reads ResourcesPath + the name (empty: the name of the last load that gave one) and sets every value
    // field, a missing key to 0, 0.0 or "0". 1 when every key was found, else 0; a file that cannot be
    // opened changes no value field.
    int Load(const std::string& fileName);
    // The last key that was not found, "Reading globals file" when the file could not be opened, or "".
    const std::string& GetError() const { return zz_Error; }
    // The first item of the key's section, keys compared in lower case. A missing key becomes the error
    // and gives 0, 0.0 or "0".
    int GetInt(const std::string& key);
    float GetFloat(const std::string& key);
    std::string GetString(const std::string& key);

    // What start-up takes for granted before a level is played: the file was read, it holds every key in
    // its section, and the values that the play field divides by are above 0. Anything else is fatal,
    // naming the file and the first key at fault. Returns 0.
    int RequireComplete() const;

    int LevelStartX = 0;
    int LevelStartY = 0;
    int LevelWidth = 0;
    int LevelHeight = 0;
    int TileWidth = 0;
    int TileHeight = 0;
    int CollisionDistance = 0;
    int BallWidth = 0;
    int BallHeight = 0;
    int BallDistanceWide = 0;
    int BallDistanceDeep = 0;
    int LevelBallsMoveDistance = 0;
    int LevelSelectNumVisibleBallLines = 0;
    int tmpInt = 0;
    int RandomSeed = 0;
    int ResultsStartX = 0;
    int ResultsStartY = 0;
    int ResultsGapY = 0;
    int ResultsStartX2 = 0;
    int ballFlyCounterLimit = 0;
    int StopDebug = 0;
    float ballVelocity = 0.0f;
    float ballCollDistanceRight = 0.0f;
    float ballCollDistanceLeft = 0.0f;
    float ballCollDistanceTop = 0.0f;
    float ballCollDistanceBottom = 0.0f;
    float ballMoveSpeed = 0.0f;
    float tmpFloat = 0.0f;
    float tmpFloat2 = 0.0f;
    float tmpFloat3 = 0.0f;
    float tmpFloat4 = 0.0f;
    float ballCrashSizeMod = 0.0f;
    float LeftToMove0 = 0.0f;
    float LeftToMove1 = 0.0f;
    float LeftToMove2 = 0.0f;
    std::string levelFile;
    std::string tmpString;
    std::string tmpString2;

private:
    using Items = std::vector<VLGlobalItem>;
    struct KeyField;

    // Every key in the order Load reads them, with its field; the field's type names its section.
    static const std::vector<KeyField>& KeyTable();

    // Reads the file into the three item lists; 0 when it cannot be opened, which keeps the old lists.
    int zz_Init(const std::string& fileName);
    int zz_Close() const { return zz_Error.empty() ? 1 : 0; }
    const VLGlobalItem* FindItem(const Items& items, const std::string& key) const;
    const Items& SectionOf(const KeyField& field) const;
    std::string FilePath() const;

    std::string zz_Error;
    Items zz_Strings;
    Items zz_Ints;
    Items zz_Floats;
    std::string zz_GlobalsFilename;
};

// The one set of tuning values; the program entry creates it empty.
std::unique_ptr<VLGlobals>& globals();
