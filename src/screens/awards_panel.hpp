#pragma once

#include <array>
#include <string>

class TBitmapFontFace;
class TLevelSaveData;
class VLImage;
struct TLevelData;

// The level selection's awards panel: for the selected level, the player's best time, fewest marbles and
// best score, each against the level's silver and gold requirements, with the trophy won and the
// requirement of the next award.

enum class TAwardGrade { None, Silver, Gold };

// One row of the panel as it is shown.
struct TAwardRow {
    std::string LabelKey; // game text key of the row's label
    float Y = 0.0f;       // top of the row's texts
    std::string Value;    // the player's result
    TAwardGrade Grade = TAwardGrade::None;
    std::string RequirementKey; // "Gold Req" or "Silver Req"; "" once gold is won
    std::string Requirement;    // the requirement that RequirementKey names
};

// Time, accuracy and score rows. A result of 0 wins nothing; a time wins up to 999 ms over the
// requirement, so a time showing the requirement's whole seconds wins.
std::array<TAwardRow, 3> vlAwardRows(const TLevelData& requirements, const TLevelSaveData& results);

// The pictures and fonts of the panel; a trophy whose picture is missing is not drawn.
struct TAwardsPanelLook {
    VLImage* gold = nullptr;
    VLImage* silver = nullptr;
    TBitmapFontFace* headingFont = nullptr;
    TBitmapFontFace* rowFont = nullptr;
};

// The heading and the three rows with their trophies. Returns 0.
int vlDrawAwardsPanel(const TLevelData& requirements, const TLevelSaveData& results,
                      const TAwardsPanelLook& look);
