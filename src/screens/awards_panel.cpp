/*
 * Turns a level's limits and the player's saved results into three graded rows and draws them
 * under a heading. vlAwardRows builds the rows afresh on each call through Row, which grades a
 * result with the comparison passed for its kind, and vlDrawAwardsPanel hands them to DrawRow. The
 * rows are plain data, so grading needs neither fonts nor pictures; drawing needs both fonts of
 * the look to be set.
 */
#include "screens/awards_panel.hpp"

#include "common/bitmap_font_face.hpp"
#include "common/text_drawing.hpp"
#include "play/level_data.hpp"
#include "play/time_string.hpp"
#include "profiles/level_save_data.hpp"
#include "resources/game_text.hpp"
#include "resources/vl_image.hpp"

namespace {

// With a limit of 30000 ms, a time of 30999 still wins and 31000 does not.
constexpr int kTimeGraceMs = 999;
constexpr float kCentreX = 400.0f;
constexpr float kHeadingY = 388.0f;
constexpr float kLabelX = 197.0f;
constexpr float kValueRight = 407.0f;
constexpr float kTrophyX = 432.0f;
constexpr float kTrophyDown = 14.0f;
constexpr float kRequirementRight = 602.0f;

// The grade of a result against the gold and silver thresholds; `meets` says whether a result reaches one.
template <typename Meets>
TAwardRow Row(std::string labelKey, const float y, std::string value, const int result, const int gold,
              const int silver, std::string goldText, std::string silverText, Meets meets) {
    TAwardRow row;
    row.LabelKey = std::move(labelKey);
    row.Y = y;
    row.Value = std::move(value);
    // Gold is tried first, since a result that meets gold would normally meet silver too. The test
    // for above 0 keeps a time or marble count of 0 from winning, which the at-most comparisons
    // would let through.
    if (result > 0 && meets(result, gold)) {
        row.Grade = TAwardGrade::Gold;
    } else if (result > 0 && meets(result, silver)) {
        // Silver is won, so the row names the gold limit as the next goal; at gold both
        // requirement fields stay empty and DrawRow leaves the bracket out.
        row.Grade = TAwardGrade::Silver;
        row.RequirementKey = "Gold Req";
        row.Requirement = std::move(goldText);
    } else {
        row.RequirementKey = "Silver Req";
        row.Requirement = std::move(silverText);
    }
    return row;
}

void DrawTrophy(VLImage* picture, const float y) {
    if (picture != nullptr) {
        picture->Draw(kTrophyX, y + kTrophyDown);
    }
}

void DrawRow(const TAwardRow& row, const TAwardsPanelLook& look) {
    TBitmapFontFace& font = *look.rowFont;
    vlDrawBitmapText(vlGameText(row.LabelKey), kLabelX, row.Y, font, 0, 0, 1, 0);
    vlDrawBitmapText(row.Value, kValueRight, row.Y, font, 0, 1, 1, 0);
    if (row.Grade != TAwardGrade::None) {
        DrawTrophy(row.Grade == TAwardGrade::Gold ? look.gold : look.silver, row.Y);
    }
    if (!row.RequirementKey.empty()) {
        const std::string text = "(" + vlGameText(row.RequirementKey) + row.Requirement + ")";
        vlDrawBitmapText(text, kRequirementRight, row.Y, font, 0, 1, 1, 0);
    }
}

} // namespace

std::array<TAwardRow, 3> vlAwardRows(const TLevelData& req, const TLevelSaveData& rec) {
    const auto atMost = [](const int result, const int limit) { return result <= limit; };
    const auto intime = [](const int result, const int limit) { return result <= limit + kTimeGraceMs; };
    const auto atLeast = [](const int result, const int limit) { return result >= limit; };
    // The fields ending in 2 are the gold limits, the others silver. Row takes gold before silver,
    // for the numbers and again for the texts; a swapped pair would still compile.
    return {Row("Time Award", 420.0f, MillisecsToTimeString(rec.fastestTime), rec.fastestTime, req.reqTime2,
                req.reqTime, MillisecsToTimeString(req.reqTime2), MillisecsToTimeString(req.reqTime), intime),
            Row("Accuracy Award", 445.0f, std::to_string(rec.fewestMarbles), rec.fewestMarbles, req.reqBalls2,
                req.reqBalls, std::to_string(req.reqBalls2), std::to_string(req.reqBalls), atMost),
            Row("Score Award", 470.0f, std::to_string(rec.highscore), rec.highscore, req.reqScore2,
                req.reqScore, std::to_string(req.reqScore2), std::to_string(req.reqScore), atLeast)};
}

int vlDrawAwardsPanel(const TLevelData& requirements, const TLevelSaveData& results,
                      const TAwardsPanelLook& look) {
    vlDrawBitmapText(vlGameText("Level Achievements"), kCentreX, kHeadingY, *look.headingFont, 1, 0, 1, 0);
    for (const TAwardRow& row : vlAwardRows(requirements, results)) {
        DrawRow(row, look);
    }
    return 0;
}
