#include "play/level_image.hpp"

#include "common/logs.hpp"
#include "common/numbers.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/level_data.hpp"
#include "play/play_images.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "resources/globals.hpp"
#include "resources/vl_image.hpp"

namespace {

constexpr float kScale = 0.16f;
// The board's extent on the screen; the thumbnail is the board at kScale.
constexpr float kBoardWidth = 759.0f;
constexpr float kBoardHeight = 579.0f;
// Keeps the marbles of the first line off the thumbnail's edge.
constexpr float kMarbleMargin = 3.0f;

// The front lines of the marble wall, drawn as if the wall had already slid that many lines onto the
// board, so that the thumbnail shows what the player meets first.
void DrawFrontLines(const TPlaying& board) {
    const int lines = globals()->LevelSelectNumVisibleBallLines;
    const int slideX = board.ballMoveX * globals()->TileWidth * lines;
    const int slideY = board.ballMoveY * globals()->TileHeight * lines;
    for (const std::shared_ptr<TBall>& ball : board.levelBalls->Elements()) {
        if (ball->line > lines) {
            continue;
        }
        const float x = ball->x;
        const float y = ball->y;
        ball->x = (x - float(globals()->LevelStartX) + float(slideX)) * kScale + kMarbleMargin;
        ball->y = (y - float(globals()->LevelStartY) + float(slideY)) * kScale + kMarbleMargin;
        ball->visible = 1.0f;
        ball->Draw(1);
        ball->x = x;
        ball->y = y;
    }
}

// The tiles over the marbles; the number of cells visited.
int DrawTiles(const TPlaying& board) {
    int cells = 0;
    for (int row = 0; row < globals()->LevelHeight; ++row) {
        for (int column = 0; column < globals()->LevelWidth; ++column) {
            ++cells;
            switch (board.TileAt(column, row)) {
            case TPlaying::TILE_FREE:
                break;
            case TPlaying::TILE_WALL:
            case TPlaying::TILE_BALL_WALL:
            case TPlaying::TILE_MOVING_WALL:
            case TPlaying::TILE_MOVING_BALL_WALL:
                if (board.playImages->levelWall) {
                    board.playImages->levelWall->Draw(
                        (float(column) + 0.5f) * float(globals()->TileWidth) * kScale,
                        (float(row) + 0.5f) * float(globals()->TileHeight) * kScale);
                }
                break;
            case TPlaying::TILE_CANNON:
            case TPlaying::TILE_MOVING_CANNON:
                board.cannon->Draw();
                break;
            default:
                vPrint("Wrong type");
                break;
            }
        }
    }
    return cells;
}

TLevelData Requirements(const TStats& stats, const std::string& path) {
    return {stats.reqTime, stats.reqBalls, stats.reqScore, stats.reqTime2, stats.reqBalls2, stats.reqScore2,
            path};
}

} // namespace

std::shared_ptr<platform::Image> CreateLevelImage(const std::string& path, int& size, int) {
    // A level that cannot be read still gets its picture and its record: an empty one, of zeros.
    TPlaying board;
    board.Init(path, 0);
    platform::Cls();
    platform::SetScale(kScale, kScale);
    platform::SetColor(255, 255, 255);
    DrawFrontLines(board);
    size = DrawTiles(board);
    platform::SetScale(1.0f, 1.0f);
    auto picture = platform::Image::CreateBlank(ccTrunc(kBoardWidth * kScale), ccTrunc(kBoardHeight * kScale),
                                                1, platform::kImageMasked | platform::kImageDynamic);
    platform::GrabImage(*picture, 0, 0);
    platform::Cls();
    levelData.push_back(Requirements(*board.stats, path));
    return picture;
}
