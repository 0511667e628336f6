/*
 * Checks what the play field draws, and in which order, by reading back the draw calls a recorder
 * has kept. A test lays out a grid and the things on it, calls one of the board's draw methods,
 * and compares the recorded pictures, texts and shapes by name, position, colour and alpha. The
 * names come from the fixture, which gives the pictures and fonts labels of their own. The
 * recording grows until it is cleared, so a test that draws more than once clears it before each
 * drawing it examines.
 */
#include "common/vl_mouse.hpp"
#include "platform/image.hpp"
#include "play/ball.hpp"
#include "play/board_draw_fixture.hpp"
#include "play/cannon.hpp"
#include "play/line_position.hpp"
#include "play/stats.hpp"
#include "play/stats_message.hpp"
#include "play/tile_layout.hpp"
#include "resources/game_image.hpp"
#include "resources/vl_image.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Adds to the drawing fixture a way to write grids as text, a way to sum up a frame as layers, and
// a board furnished with something in each layer.
class BoardDrawing : public BoardDrawFixture {
protected:
    // Lays the grid out from rows of tile digits, top row first.
    void Grid(const std::vector<std::string>& rows) {
        // The text is read row by row but the level is indexed by column first. Nothing is resized
        // here, so the level must already be as large as the rows given: 5 columns by 4 rows.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                board.level[column][row] = rows[row][column] - '0';
            }
        }
    }

    // The names of the layers the recorded calls belong to, a run of calls of one layer counted once.
    std::vector<std::string> Layers() const {
        // Ties each label that a furnished board can produce to its layer. The marbles are told
        // apart by colour: 0 on the wall, 1 in the cannon, 2 falling. A label missing here stands
        // as a layer of its own, so an unexpected picture shows up by name in a failed comparison.
        const std::map<std::string, std::string> layerOf = {
            {"levelFree", "tiles"},
            {"levelWallTopRight", "tiles"},
            {"marble0", "wall marbles"},
            {"sight", "sight"},
            {"levelCannonBase", "cannon base"},
            {"levelCannonTopBack", "cannon base"},
            {"marble1", "queued marbles"},
            {"levelCannonRamp", "cannon"},
            {"levelCannon", "cannon"},
            {"levelWallBottom", "edges"},
            {"marble2", "falling marbles"},
            {"Price centre: chained", "messages"},
            {"Price centre: combined", "messages"},
            {"levelback", "panel"},
            {"F25 centre shadowed: stuck", "panel"},
            {"menu: deadlock", "panel"},
            {"fireworks", "panel"},
            {"flash", "flash"},
        };
        std::vector<std::string> layers;
        for (const std::string& label : Labels()) {
            const auto found = layerOf.find(label);
            const std::string layer = found == layerOf.end() ? label : found->second;
            // Only neighbouring calls are merged. A layer that is interrupted and taken up again
            // is listed twice, which makes a mixed drawing order fail.
            if (layers.empty() || layers.back() != layer) {
                layers.push_back(layer);
            }
        }
        return layers;
    }

    // The line runs from (300, 200) up to (300, 100), so a message drawn at the wrong end of it
    // would differ in y.
    std::shared_ptr<TStatsMessage> Message(const std::string& text, const int active, const float fader) {
        auto message = std::make_shared<TStatsMessage>();
        message->text = text;
        message->active = active;
        message->fader = fader;
        message->position = std::make_shared<TLinePosition>();
        message->position->StartX = 300.0f;
        message->position->StartY = 200.0f;
        message->position->EndX = 300.0f;
        message->position->EndY = 100.0f;
        return message;
    }

    // A cannon on tile (2, 2) with a wall below it, one marble in each list, one ball-wall edge and both
    // score messages running.
    void FurnishBoard() {
        Grid({"77777", "77777", "77377", "77177"});
        // The grid's one wall shows levelWallTopRight, so levelWallBottom can come only from this
        // edge and marks its layer without doubt.
        board.ballWallEdges = {{200, 60, TEdgeTileBallWall::EDGE_BELOW}};
        WallBall(0)->visible = 1.0f;
        CannonBall(1);
        // A new list each time, so furnishing the board again does not pile up falling marbles.
        // The wall and cannon lists are not replaced and have to be emptied by the caller.
        board.fallingBalls = std::make_unique<TPlaying::TBallList>();
        const auto falling = std::make_shared<TBall>();
        falling->Init(TBall::BALL_TYPE_WALL_BALL, &board, 2);
        falling->state = TBall::BALL_STATE_FALLING;
        falling->visible = 1.0f;
        board.fallingBalls->Add(falling);
        board.stats->chainMessage = Message("chained", 1, 1.0f);
        board.stats->comboMessage = Message("combined", 1, 1.0f);
        board.deadlockMenu = std::make_unique<MarkerMenu>("deadlock");
    }
};

} // namespace

TEST_F(BoardDrawing, EachTileShowsItsFloorItsEdgeAndItsInnerCorners) {
    // In these grids 7 is open, 1 a wall, 3 a cannon and 6 a moving cannon. The tile under test is
    // (2, 1) or (1, 1), counted from 0 as column and row, except where a case looks at the border
    // or at an open corner of the grid.
    const std::vector<std::string> alone = {"77777", "77177", "77777", "77777"};
    const std::vector<std::string> corridor = {"77177", "77177", "77177", "77777"};
    const std::vector<std::string> beside = {"77177", "76137", "77177", "77777"};
    const std::vector<std::string> border = {"11777", "11777", "11777", "11777"};
    // Tile (1, 1) has walls to its left and below, and open tiles above and to its right, hence
    // the top right edge. The open tile (0, 2) lies diagonally between the two walls, hence the
    // bottom left inner corner as well.
    const std::vector<std::string> bend = {"77777", "11777", "71777", "71777"};
    // The middle tile has walls on its four sides, so there is no edge, but its four diagonal
    // neighbours are open and each gives an inner corner.
    const std::vector<std::string> cross = {"77177", "71117", "77177", "77777"};
    const std::vector<std::string> block = {"11177", "11177", "11177", "77777"};
    const struct {
        const char* what;
        std::vector<std::string> grid;
        int x;
        int y;
        int code; // put on (x, y) over the grid's own; -1 keeps it
        std::vector<std::string> drawn;
    } cases[] = {
        {"open all round", alone, 2, 1, -1, {"levelWallBottomRight"}},
        {"open left and right", corridor, 2, 1, -1, {"levelWallLeft"}},
        {"a moving cannon is not open, a cannon is", beside, 2, 1, -1, {"levelWallRight"}},
        {"outside the grid is neither open nor wall", border, 0, 1, -1, {}},
        {"the wall's open side on the border", border, 1, 1, -1, {"levelWallRight"}},
        {"an L bend", bend, 1, 1, -1, {"levelWallTopRight", "levelCornerBottomLeft"}},
        {"a moving wall is a wall", bend, 1, 1, 4, {"levelWallTopRight", "levelCornerBottomLeft"}},
        {"a ball wall has corners but no edge", bend, 1, 1, 2, {"levelCornerBottomLeft"}},
        {"a moving ball wall too", bend, 1, 1, 5, {"levelCornerBottomLeft"}},
        {"four inner corners",
         cross,
         2,
         1,
         -1,
         {"levelCornerBottomLeft", "levelCornerTopRight", "levelCornerBottomRight", "levelCornerTopLeft"}},
        {"inside a solid block", block, 1, 1, -1, {}},
        {"open", alone, 0, 0, -1, {"levelFree"}},
        {"cannon", alone, 0, 0, 3, {"levelFree"}},
        {"moving cannon", alone, 0, 0, 6, {"levelFree"}},
        {"unfilled", alone, 0, 0, 0, {}},
        {"unknown code", alone, 0, 0, 9, {}},
    };
    for (const auto& c : cases) {
        drawing.recorder->Clear();
        // Laid again for each case, which also undoes the code the case before may have put on a
        // tile. The grids fill all 20 cells, so nothing of an earlier one remains.
        Grid(c.grid);
        if (c.code >= 0) {
            board.level[std::size_t(c.x)][std::size_t(c.y)] = c.code;
        }
        board.DrawTile(c.x, c.y);
        // The lists are compared in order, so the edge has to come before the corners, and the
        // corners in the sequence given.
        EXPECT_EQ(Labels(), c.drawn) << c.what;
        for (const platform::DrawCall& call : Calls()) {
            // Edge and corner pictures alike are placed at the cell's own position; a corner gets
            // no offset of its own.
            EXPECT_EQ(call.x, float(kStartX + c.x * kTile)) << c.what;
            EXPECT_EQ(call.y, float(kStartY + c.y * kTile)) << c.what;
        }
    }
}

TEST_F(BoardDrawing, TheBoardsTilesAreEachCellsRowByRowAndFollowAGridChangedBetweenFrames) {
    // Which picture each call drew where.
    using Drawn = std::vector<std::tuple<const platform::Image*, float, float>>;
    const auto drawn = [&] {
        Drawn calls;
        for (const platform::DrawCall& call : Calls()) {
            calls.emplace_back(call.image, call.x, call.y);
        }
        return calls;
    };
    // The reference drawing: DrawTile for each cell, rows outside and columns inside. The whole
    // board's drawing must match it call for call, order included.
    const auto cellByCell = [&] {
        drawing.recorder->Clear();
        for (int row = 0; row < globals()->LevelHeight; ++row) {
            for (int column = 0; column < globals()->LevelWidth; ++column) {
                board.DrawTile(column, row);
            }
        }
        return drawn();
    };
    const auto whole = [&] {
        drawing.recorder->Clear();
        board.DrawTiles();
        return drawn();
    };
    Grid({"77177", "76137", "77177", "11777"});
    const Drawn first = cellByCell();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(whole(), first);
    // A level read again, or a grid changed in place, shows at the next frame.
    board.level[0][0] = TILE_WALL;
    // Cell (0, 0) was open and is now a wall, written straight into the grid with no call to tell
    // the board. DrawTiles has to notice by itself.
    const Drawn changed = cellByCell();
    // Without a visible difference the next comparison would pass even if the old tiles were drawn
    // again.
    EXPECT_NE(changed, first);
    EXPECT_EQ(whole(), changed);
    globals()->LevelStartX += 10;
    // The grid is unchanged here and only the origin has moved, so positions kept from the last
    // frame would be 10 pixels off. Both helpers clear the recording and return a copy, so it does
    // not matter which argument is evaluated first.
    EXPECT_EQ(whole(), cellByCell());
}

// The tiles are drawn as a run that is repeated while what it shows stays the same.
TEST_F(BoardDrawing, TheTilesLookChangesWithTheGridAndWithEachPictureTheyCanShow) {
    TTileLayout layout;
    Grid({"77177", "76137", "77177", "11777"});
    const auto look = [&] {
        // The pieces are worked out from the grid first, since the look is taken from them
        // together with the pictures.
        layout.Pieces(board.level, TPlaying::TileSizes());
        return layout.Look(*board.playImages);
    };
    const TTileLayout::TLook first = look();
    EXPECT_EQ(look(), first) << "nothing changed";
    board.level[0][0] = TILE_WALL;
    const TTileLayout::TLook regridded = look();
    EXPECT_NE(regridded, first);
    // The picture object stays the same and only its handle moves, so comparing pointers alone
    // would miss this.
    board.playImages->levelWallTop->image->image->SetHandle(1.0f, 1.0f);
    const TTileLayout::TLook moved = look();
    EXPECT_NE(moved, regridded);
    // No wall in this grid has walls both to its right and below it, so this corner is not on
    // show, yet replacing its picture still changes the look.
    board.playImages->levelCornerBottomRight = Picture("levelCornerBottomRight", 8, 8);
    EXPECT_NE(look(), moved);
}

TEST_F(BoardDrawing, AMissingTilePictureDrawsNothingAndTheRestStillShows) {
    Grid({"77777", "11777", "71777", "71777"});
    board.playImages->levelWallTopRight = nullptr;
    board.DrawTile(1, 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"levelCornerBottomLeft"}));
}

TEST_F(BoardDrawing, BallWallEdgesShowTheEdgeOfTheirOpenSide) {
    // Of the six edges, EDGE_NONE and the unknown value 7 have no picture, and the right one loses
    // its picture below. Three calls are left, in list order, and the last must still stand at its
    // own (90, 100).
    board.ballWallEdges = {{10, 20, TEdgeTileBallWall::EDGE_NONE},   {30, 40, TEdgeTileBallWall::EDGE_LEFT},
                           {50, 60, TEdgeTileBallWall::EDGE_RIGHT},  {70, 80, TEdgeTileBallWall::EDGE_ABOVE},
                           {90, 100, TEdgeTileBallWall::EDGE_BELOW}, {110, 120, 7}};
    board.playImages->levelWallRight = nullptr;
    board.DrawBallWallEdgeTiles();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"levelWallLeft", "levelWallTop", "levelWallBottom"}));
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[0].x, 30.0f);
    EXPECT_EQ(Calls()[0].y, 40.0f);
    EXPECT_EQ(Calls()[2].x, 90.0f);
    EXPECT_EQ(Calls()[2].y, 100.0f);
}

TEST_F(BoardDrawing, AFrameDrawsItsLayersBackToFrontThenThePanelThenTheFlash) {
    const struct {
        int state;
        std::vector<std::string> layers;
    } cases[] = {
        {TPlaying::GAME_STATE_PLAYING,
         {"tiles", "wall marbles", "sight", "cannon base", "queued marbles", "cannon", "edges",
          "falling marbles", "messages", "flash"}},
        {TPlaying::GAME_STATE_DEADLOCK,
         {"tiles", "wall marbles", "cannon base", "queued marbles", "cannon", "edges", "falling marbles",
          "messages", "panel", "flash"}},
    };
    for (const auto& c : cases) {
        FurnishBoard();
        drawing.recorder->Clear();
        board.state = c.state;
        board.drawFlash = 6;
        // Wrong on purpose: a frame that added to the old counts would end above 9. Of the three
        // marbles on the board, only the one on the wall is counted.
        board.numVisibelBalls = 9;
        board.numNotVisibelBalls = 9;
        EXPECT_EQ(board.Draw(), 0);
        EXPECT_EQ(Layers(), c.layers) << c.state;
        EXPECT_EQ(board.numVisibelBalls, 1) << "the frame's own count";
        EXPECT_EQ(board.numNotVisibelBalls, 0);
        // With drawFlash at 6 the first frame's flash is fully opaque. It covers the 800 x 600
        // screen and comes last, so it lies over the panel too.
        const platform::DrawCall& flash = Calls().back();
        EXPECT_EQ(flash.state.color, (platform::Rgb{255, 255, 255}));
        EXPECT_EQ(flash.state.alpha, 1.0f);
        EXPECT_EQ(flash.x, 0.0f);
        EXPECT_EQ(flash.y, 0.0f);
        EXPECT_EQ(flash.width, 800.0f);
        EXPECT_EQ(flash.height, 600.0f);
        EXPECT_TRUE(flash.filled);
        // The next case furnishes the board again and would otherwise find two wall marbles and a
        // count of 2.
        board.levelBalls->Clear();
        board.cannonBalls->Clear();
    }
}

TEST_F(BoardDrawing, TheSightRunsFromAcrossTheCannonToThePointer) {
    vmouse().x = 300;
    vmouse().y = 40;
    const struct {
        int angle;
        platform::Point first;
        platform::Point last;
    } cases[] = {{0, {102.0f, 116.0f}, {122.0f, 116.0f}}, {90, {112.0f, 106.0f}, {112.0f, 126.0f}}};
    // The triangle's base is 20 pixels long, centred on (112, 116) and turned with the cannon: at
    // angle 0 it runs from x 102 to 122, at 90 from y 106 to 126. The middle point is the pointer.
    // Points are stored relative to the call's position, so the two are added.
    for (const auto& c : cases) {
        drawing.recorder->Clear();
        board.cannon->angle = c.angle;
        board.DrawMouseSight();
        ASSERT_EQ(Calls().size(), 1u);
        const platform::DrawCall& sight = Calls()[0];
        EXPECT_EQ(sight.op, platform::DrawOp::Poly);
        ASSERT_EQ(sight.points.size(), 3u);
        EXPECT_NEAR(sight.x + sight.points[0].x, c.first.x, 1e-4) << c.angle;
        EXPECT_NEAR(sight.y + sight.points[0].y, c.first.y, 1e-4) << c.angle;
        EXPECT_EQ(sight.x + sight.points[1].x, 300.0f);
        EXPECT_EQ(sight.y + sight.points[1].y, 40.0f);
        EXPECT_NEAR(sight.x + sight.points[2].x, c.last.x, 1e-4) << c.angle;
        EXPECT_NEAR(sight.y + sight.points[2].y, c.last.y, 1e-4) << c.angle;
        EXPECT_EQ(sight.state.alpha, 0.5f);
        EXPECT_EQ(sight.feather, 1.0f) << "the long sides soften over a pixel";
        EXPECT_EQ(sight.state.color, (platform::Rgb{0, 250, 0}));
        // Colour and alpha are put back after drawing; otherwise whatever is drawn next would be
        // tinted green and half transparent.
        EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
        EXPECT_EQ(platform::GetAlpha(), 1.0f);
    }
    // The mouse is shared by the whole program, so it is returned to the origin for later tests.
    vmouse().x = 0;
    vmouse().y = 0;
}

TEST_F(BoardDrawing, TheSightHidesWhileAimingIntoAWallAtTheLevelsEndAndUnderTheMenu) {
    FakePlayHost host;
    const struct {
        const char* what;
        int state;
        bool withHost;
        int menuActive;
        int wrongAngle;
        bool shown;
    } cases[] = {
        {"playing", TPlaying::GAME_STATE_PLAYING, true, 0, 0, true},
        {"scratch board", TPlaying::GAME_STATE_PLAYING, false, 0, 0, true},
        {"in-game menu", TPlaying::GAME_STATE_PLAYING, true, 1, 0, false},
        {"into a wall", TPlaying::GAME_STATE_PLAYING, true, 0, 1, false},
        {"level complete", TPlaying::GAME_STATE_START_LEVEL_FINISH, true, 0, 0, false},
        {"results", TPlaying::GAME_STATE_LEVEL_FINISH, true, 0, 0, false},
        {"deadlock", TPlaying::GAME_STATE_DEADLOCK, true, 0, 0, false},
    };
    Grid({"77777", "77777", "77377", "77177"});
    CannonBall(1);
    for (const auto& c : cases) {
        drawing.recorder->Clear();
        // A board without a host has no menu to ask about, and its sight must still show.
        board.host = c.withHost ? &host : nullptr;
        host.menuActive = c.menuActive;
        board.cannon->isWrongAngle = c.wrongAngle;
        board.state = c.state;
        board.DrawLevel();
        const std::vector<std::string> labels = Labels();
        const auto has = [&labels](const std::string& label) {
            return std::find(labels.begin(), labels.end(), label) != labels.end();
        };
        EXPECT_EQ(has("sight"), c.shown) << c.what;
        // Only the sight depends on these conditions; the cannon and its marble are drawn in every
        // case.
        EXPECT_TRUE(has("levelCannonBase") && has("levelCannon") && has("marble1")) << c.what;
    }
    // The host is a local of this test and is destroyed before the fixture's board, which must not
    // keep pointing at it.
    board.host = nullptr;
}

TEST_F(BoardDrawing, ScoreMessagesShowWhileActiveAtTheirFaderOnTheStartOfTheirLine) {
    // Unfilled tiles draw nothing, and without a cannon there is no sight either, so the messages
    // are the only calls left.
    board.level.assign(5, std::vector<int>(4, 0));
    board.cannon = nullptr;
    board.stats->chainMessage = Message("chained", 1, 0.4f);
    board.stats->comboMessage = Message("combined", 0, 0.7f);
    board.DrawLevel();
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Price centre: chained"}));
    EXPECT_EQ(Calls()[0].x, 300.0f);
    EXPECT_EQ(Calls()[0].y, 200.0f);
    EXPECT_EQ(Calls()[0].state.alpha, 0.4f);
    EXPECT_EQ(platform::GetAlpha(), 1.0f);

    drawing.recorder->Clear();
    // A fader above 1 is drawn at full alpha, and a missing message is simply passed over.
    board.stats->chainMessage = Message("chained", 1, 2.5f);
    board.stats->comboMessage = nullptr;
    board.DrawLevel();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].state.alpha, 1.0f);
}

TEST_F(BoardDrawing, TheFlashLastsSixFramesAndRestartsWhenSetAgain) {
    const auto flashes = [this](const int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Cleared for each frame, so the total counts flashes frame by frame and not those of
            // earlier frames again.
            drawing.recorder->Clear();
            board.Draw();
            const std::vector<std::string> labels = Labels();
            drawn += int(std::count(labels.begin(), labels.end(), "flash"));
        }
        return drawn;
    };
    board.drawFlash = 6;
    EXPECT_EQ(flashes(10), 6);
    EXPECT_EQ(board.drawFlash, 0);
    board.drawFlash = 6;
    // Three of the six frames are used up here. Setting 6 again starts over, so the next run shows
    // 6 flashes and not the 9 that adding to the remainder would give.
    EXPECT_EQ(flashes(3), 3);
    board.drawFlash = 6;
    EXPECT_EQ(flashes(10), 6);
}
