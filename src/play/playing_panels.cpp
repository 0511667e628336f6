#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "common/text_drawing.hpp"
#include "common/vl_mouse.hpp"
#include "gfx/particle_list.hpp"
#include "gfx/sparks.hpp"
#include "gfx/victory_particles.hpp"
#include "platform/draw_state.hpp"
#include "play/play_images.hpp"
#include "play/playing.hpp"
#include "play/spinning_text.hpp"
#include "play/stats.hpp"
#include "resources/game_text.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/vl_image.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/menu.hpp"

#include <array>
#include <memory>
#include <string>
#include <utility>

// What lies over the board once a level has ended: the deadlock panel, and for a won level the fireworks,
// the banner and the results panel with its award icons. These only draw; the menus take their clicks in
// the level-end logic.

namespace {

constexpr int AWARD_KINDS = 3;
constexpr int AWARD_Y = 345;
// The results panel is centred a little below the middle of the screen.
constexpr int PANEL_DROP = 21;
constexpr int DEADLOCK_TEXT_RISE = 50;

// The award icons stand centred on the screen's middle, 45 pixels apart, one slot per award won.
constexpr std::array<std::array<int, AWARD_KINDS>, AWARD_KINDS + 1> kAwardSlots{{
    {0, 0, 0},
    {ScreenWidth2, 0, 0},
    {ScreenWidth2 - 22, ScreenWidth2 + 22, 0},
    {ScreenWidth2 - 45, ScreenWidth2, ScreenWidth2 + 45},
}};

// The hover text's second half, by award kind.
constexpr std::array<const char*, AWARD_KINDS> kAwardKindKeys{"TrophyTime", "TrophyBalls", "TrophyScore"};

// The medals by award kind: time, marbles shot, score.
constexpr std::array<std::shared_ptr<VLImage> TPlayImages::*, AWARD_KINDS> kGoldMedals{
    &TPlayImages::awardGoldTime, &TPlayImages::awardGoldShots, &TPlayImages::awardGoldScore};
constexpr std::array<std::shared_ptr<VLImage> TPlayImages::*, AWARD_KINDS> kSilverMedals{
    &TPlayImages::awardSilverTime, &TPlayImages::awardSilverShots, &TPlayImages::awardSilverScore};

// Every text of the panels carries the drop shadow; alignment 0 left end, 1 centred, 2 right end at x.
void DrawPanelText(const std::string& text, const float x, const float y,
                   const std::shared_ptr<TBitmapFont>& font, const int alignment) {
    if (font) {
        vlDrawBitmapText(text, x, y, *font, alignment == 1 ? 1 : 0, alignment == 2 ? 1 : 0, 1, 0);
    }
}

void DrawPicture(const std::shared_ptr<VLImage>& picture, const int x, const int y) {
    if (picture) {
        picture->Draw(float(x), float(y));
    }
}

// The awards won fill the slots from the left in kind order, each a medal of its metal and kind. The kind's
// gold medal's rectangle is the hover area of a slot whichever metal stands in it, and a kind's hover text
// lies under the medals of later kinds.
void DrawAwards(TPlaying& board) {
    std::array<int, AWARD_KINDS> passed{};
    std::size_t won = 0;
    for (int kind = 0; kind < AWARD_KINDS; ++kind) {
        passed[std::size_t(kind)] = board.stats->PassedReq(kind);
        if (passed[std::size_t(kind)] == 1 || passed[std::size_t(kind)] == 2) {
            ++won;
        }
    }
    const TPlayImages& pictures = *board.playImages;
    std::size_t slot = 0;
    for (std::size_t kind = 0; kind < passed.size(); ++kind) {
        const bool gold = passed[kind] == 2;
        if (!gold && passed[kind] != 1) {
            continue;
        }
        const int x = kAwardSlots[won][slot];
        ++slot;
        const std::shared_ptr<VLImage>& goldMedal = pictures.*kGoldMedals[kind];
        DrawPicture(gold ? goldMedal : pictures.*kSilverMedals[kind], x, AWARD_Y);
        if (goldMedal && goldMedal->IsWithinImage(vmouse().x, vmouse().y, x, AWARD_Y) != 0) {
            board.DrawTrophyMessage(vlGameText(gold ? "GoldAward" : "SilverAward") +
                                        vlGameText(kAwardKindKeys[kind]),
                                    ScreenWidth2, ScreenHeight2);
        }
    }
}

// The texts, medals and buttons fade in with the panel behind them. Each shadowed text leaves the alpha at
// the text alpha and each button draws at its own, so both take the fade as well, or they would stand on
// the board before their panel.
void DrawResultsFading(TPlaying& board) {
    const float textAlpha = textDrawingState().ccTextAlpha;
    textDrawingState().ccTextAlpha = textAlpha * board.faderResults;
    if (board.endMenu) {
        board.endMenu->SetAlpha(board.faderResults);
    }
    platform::SetAlpha(board.faderResults);
    board.DrawResults();
    platform::SetAlpha(1.0f);
    if (board.endMenu) {
        board.endMenu->SetAlpha(1.0f);
    }
    textDrawingState().ccTextAlpha = textAlpha;
}

} // namespace

int TPlaying::DrawDeadlock() {
    if (images()) {
        if (const auto back = images()->FindTImage("levelback")) {
            ccDrawImage(*back, float(ScreenWidth2), float(ScreenHeight2));
        }
    }
    DrawPanelText(vlGameText("Deadlock"), float(ScreenWidth2), float(ScreenHeight2 - DEADLOCK_TEXT_RISE),
                  gameFonts().BitMapFont25, 1);
    if (deadlockMenu) {
        deadlockMenu->Draw(0.0f, 0.0f);
    }
    return 0;
}

int TPlaying::DrawFinishLevel() {
    // The fireworks go first, so the banner and the results panel stand in front of them.
    if (sparkState.VictoryParticles) {
        sparkState.VictoryParticles->Draw();
    }
    switch (LevelCompleteStage) {
    case LEVEL_FINISHED_STAGE_SPINNING:
        if (spinLevelComplete) {
            spinLevelComplete->Draw();
        }
        break;
    case LEVEL_FINISHED_STAGE_FADE_TO_RESULTS:
        DrawResultsFading(*this);
        break;
    case LEVEL_FINISHED_STAGE_SHOW_RESULTS:
        DrawResults();
        break;
    default:
        break;
    }
    return 0;
}

int TPlaying::DrawResults() {
    DrawPicture(playImages->LevelCompleteBack, ScreenWidth2, ScreenHeight2 + PANEL_DROP);
    if (stats) {
        const int left = globals()->ResultsStartX;
        const int right = globals()->ResultsStartX2;
        const int top = globals()->ResultsStartY;
        const int gap = globals()->ResultsGapY;
        const std::array<std::pair<const char*, std::string>, 5> rows{{
            {"Time", stats->timeString},
            {"Marbles cleared", std::to_string(stats->numBallsCleared)},
            {"Marbles shot", std::to_string(stats->numBallsShot)},
            {"Biggest Chain Breaker", std::to_string(stats->biggestChain)},
            {"Longest combo", std::to_string(stats->longestCombo)},
        }};
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const float y = float(top + int(row) * gap);
            DrawPanelText(vlGameText(rows[row].first), float(left), y, gameFonts().BitMapFont20, 0);
            DrawPanelText(rows[row].second, float(right), y, gameFonts().BitMapFont20, 2);
        }
        DrawPanelText(vlGameText("Achievements"), float(ScreenWidth2), float(top) + 5.5f * float(gap),
                      gameFonts().BitMapFont20, 1);
        DrawAwards(*this);
    }
    if (endMenu) {
        endMenu->Draw(0.0f, 0.0f);
    }
    return 0;
}

int TPlaying::DrawTrophyMessage(const std::string& text, const int x, const int y) {
    if (gameFonts().BitMapFont16) {
        vlDrawBitmapText(text, float(x), float(y), *gameFonts().BitMapFont16, 1, 0, 1, 0);
    }
    return 0;
}
