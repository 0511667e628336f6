/*
 * The cannon is tested by itself on an open board: its aim, the walls that limit it, its buttons
 * and its pictures. Pointer and button values go in through the shared mouse state and one call of
 * Logic; the marbles are never stepped, so tests that need some put them into the list by hand in
 * the state they want. A shot is noticed through the count of bond rebuilds instead of a flying
 * marble. The drawing tests add named pictures and compare the recorded draw calls in order.
 */
#include "platform/image.hpp"
#include "platform/pixmap.hpp"
#include "play/ball.hpp"
#include "play/bezier.hpp"
#include "play/cannon.hpp"
#include "play/play_images.hpp"
#include "play/playing.hpp"
#include "resources/game_image.hpp"
#include "resources/vl_image.hpp"

#include "../platform/draw_fixture.hpp"
#include "open_board_fixture.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A board that counts the rebuilds of the marble bonds that every allowed shot asks for.
class CannonBoard : public TPlaying {
public:
    // Replaces the real rebuild, so a click can be counted even when there are no marbles on the
    // board.
    int UpdateBallPeers() override {
        ++peerRebuilds;
        return 0;
    }

    int peerRebuilds = 0;
};

// An open board with the cannon on tile (11, 8), centred on (400, 308); tests put walls beside it.
class Cannon : public OpenBoardFixture {
protected:
    Cannon() {
        // The rows are given as 17 strings of 23 tiles, but level is indexed by column first and
        // then row, as the cannon's tile (11, 8) shows.
        Lay(board, std::vector<std::string>(17, std::string(23, '7')));
        board.level[11][8] = TPlaying::TILE_CANNON;
        board.cannon = std::make_shared<TCannon>();
        board.cannon->Init(11, 8, &board);
        board.cannonBalls = std::make_unique<TPlaying::TBallList>();
        // The cannon takes a shot only while this is set, and nothing in these tests sets it again
        // after a shot; a test that wants shots refused clears it.
        board.allowNewBall = 1;
    }

    void Wall(const int column, const int row) { board.level[std::size_t(column)][std::size_t(row)] = 1; }
    // A wall tile on each side named, where the cannon's probe for that side looks.
    void WallsOn(const std::initializer_list<int> sides) {
        for (const int side : sides) {
            switch (side) {
            case TCannon::SIDE_RIGHT:
                Wall(12, 8);
                break;
            // The left probe looks two columns over, while the right one looks at the next column.
            // A wall at column 10 would not be noticed.
            case TCannon::SIDE_LEFT:
                Wall(9, 8);
                break;
            case TCannon::SIDE_BELOW:
                Wall(11, 9);
                break;
            default:
                Wall(11, 7);
                break;
            }
        }
    }
    // One tick of the cannon with the pointer at (x, y) and the buttons' held ticks.
    void Tick(const int x, const int y, const int left = 0, const int right = 0) {
        vmouse().x = x;
        vmouse().y = y;
        vmouse().MBL = left;
        vmouse().MBR = right;
        cannon().Logic();
    }
    static std::shared_ptr<TBall> Marble(const int state, const float x, const float y, const float t) {
        auto ball = std::make_shared<TBall>();
        ball->state = state;
        ball->x = x;
        ball->y = y;
        ball->bezier = std::make_shared<TBezier>();
        ball->bezier->t = t;
        // A value a swap would overwrite with 1, so a test can tell from it whether the marble was
        // touched.
        ball->fading = 0.3f;
        return ball;
    }

    TCannon& cannon() { return *board.cannon; }

    CannonBoard board;
};

// The board starts at (32, 36) with tiles of 32 pixels, so the centre is 32 + 11 * 32 + 16 = 400
// and 36 + 8 * 32 + 16 = 308.
TEST_F(Cannon, StandsOnTheCentreOfItsTile) {
    EXPECT_FLOAT_EQ(cannon().x, 400.0f);
    EXPECT_FLOAT_EQ(cannon().y, 308.0f);
}

// Angles run from 90 on the right through 0 above and -90 on the left down to just above -270, so
// the jump lies on the right. An aim below and to the right is therefore -225 and not 135.
// Truncation turns -45.57 into -45, where rounding down would give -46.
TEST_F(Cannon, AimsAtThePointerFromStraightUpClockwiseTruncatingTowardZero) {
    struct Case {
        int x, y, angle;
    };
    const Case cases[] = {
        {400, 200, 0},    // above
        {500, 308, 90},   // right
        {300, 308, -90},  // left
        {400, 400, -180}, // below
        {500, 408, -225}, // below and to the right
        {400, 308, -90},  // on the centre itself
        {300, 210, -45},  // -45.57
        {500, 210, 45},   // 45.57
    };
    for (const Case& c : cases) {
        // AimAt only works out the angle, while the tick also has to store it; with no walls
        // around, no aim is refused.
        EXPECT_EQ(cannon().AimAt(c.x, c.y), c.angle) << c.x << ", " << c.y;
        Tick(c.x, c.y);
        EXPECT_EQ(cannon().angle, c.angle) << c.x << ", " << c.y;
    }
}

TEST_F(Cannon, RefusesAimsIntoTheWallsBesideIt) {
    struct Case {
        std::initializer_list<int> sides;
        int angle;
        int wrong;
    };
    const int R = TCannon::SIDE_RIGHT, L = TCannon::SIDE_LEFT, B = TCannon::SIDE_BELOW,
              A = TCannon::SIDE_ABOVE;
    // A wall leaves the half circle facing away from it, less 10 degrees at each end: -170 to -10
    // for a wall on the right, -80 to 80 for one below. The rows sit on both sides of those
    // limits. With several walls an aim must suit each of them, so right and below together leave
    // -80 to -10.
    const Case cases[] = {
        {{}, 0, 0},       {{}, -269, 0},    {{}, 90, 0},

        {{R}, -10, 0},    {{R}, -9, 1},     {{R}, -170, 0},   {{R}, -171, 1},  {{R}, 0, 1},
        {{R}, 90, 1},     {{R}, -90, 0},

        {{L}, 10, 0},     {{L}, 9, 1},      {{L}, -190, 0},   {{L}, -189, 1},  {{L}, -90, 1},
        {{L}, 90, 0},     {{L}, -225, 0},

        {{B}, 80, 0},     {{B}, 81, 1},     {{B}, -80, 0},    {{B}, -81, 1},   {{B}, 0, 0},
        {{B}, -180, 1},

        {{A}, -100, 0},   {{A}, -99, 1},    {{A}, -260, 0},   {{A}, -261, 1},  {{A}, -180, 0},
        {{A}, 0, 1},

        {{R, B}, -10, 0}, {{R, B}, -80, 0}, {{R, B}, -45, 0}, {{R, B}, -9, 1}, {{R, B}, -81, 1},
    };
    for (const Case& c : cases) {
        // WallsOn only adds walls, so the open board is laid again to remove those of the case
        // before.
        Lay(board, std::vector<std::string>(17, std::string(23, '7')));
        WallsOn(c.sides);
        // The angle is written directly, without the pointer, so that exact limits can be tested.
        cannon().angle = c.angle;
        cannon().CheckWrongAngle();
        EXPECT_EQ(cannon().isWrongAngle, c.wrong) << "sides " << c.sides.size() << " angle " << c.angle;
    }
}

TEST_F(Cannon, FindsALeftWallTwoTilesOverNotOne) {
    Wall(10, 8);
    EXPECT_EQ(cannon().WallOnSide(TCannon::SIDE_LEFT), 0);
    // The angle stays at -90 for both checks, so the wall added at column 9 is what changes the
    // answer.
    cannon().angle = -90;
    cannon().CheckWrongAngle();
    EXPECT_EQ(cannon().isWrongAngle, 0);

    Wall(9, 8);
    EXPECT_EQ(cannon().WallOnSide(TCannon::SIDE_LEFT), 1);
    cannon().CheckWrongAngle();
    EXPECT_EQ(cannon().isWrongAngle, 1);
}

TEST_F(Cannon, KeepsItsLastAllowedAimAndDoesNotShootIntoAWall) {
    WallsOn({TCannon::SIDE_RIGHT});
    Tick(300, 208); // -45
    EXPECT_EQ(cannon().angle, -45);
    // The refused aim is reported in isWrongAngle while angle keeps the -45 of the tick before.
    // The click is dropped and not fired along the old aim.
    Tick(400, 100, 1); // straight up: refused, and so is the click
    EXPECT_EQ(cannon().angle, -45);
    EXPECT_EQ(cannon().isWrongAngle, 1);
    EXPECT_EQ(board.peerRebuilds, 0);
}

TEST_F(Cannon, ShootsOnTheFirstTickOfALeftPressOnlyWhileANewShotIsAllowed) {
    Tick(400, 100, 1);
    EXPECT_EQ(board.peerRebuilds, 1); // also with no marble ready
    // The button is still held, so the count stays at one; the last tick is a new press and is
    // stopped by allowNewBall alone.
    Tick(400, 100, 2);
    EXPECT_EQ(board.peerRebuilds, 1);
    board.allowNewBall = 0;
    Tick(400, 100, 1);
    EXPECT_EQ(board.peerRebuilds, 1);
}

TEST_F(Cannon, SwapsTheReadyAndTheWaitingMarbleOnARightPress) {
    const auto ready = Marble(TBall::BALL_STATE_READY_TO_FLY, 400, 308, 1.0f);
    const auto waiting = Marble(TBall::BALL_STATE_IN_CANNON_WAITING, 478, 351, 0.0f);
    board.cannonBalls->Add(ready);
    board.cannonBalls->Add(waiting);
    // The marbles are not processed in this test, so the current marble has to be set by hand to
    // match the front of the list.
    cannon().currentBall = ready;
    Tick(400, 100, 0, 1);

    EXPECT_EQ(board.cannonBalls->First(), waiting);
    EXPECT_EQ(board.cannonBalls->Last(), ready);
    EXPECT_EQ(cannon().currentBall, waiting);
    EXPECT_EQ(waiting->state, TBall::BALL_STATE_READY_TO_FLY);
    EXPECT_EQ(ready->state, TBall::BALL_STATE_IN_CANNON_WAITING);
    EXPECT_FLOAT_EQ(waiting->x, 400.0f);
    EXPECT_FLOAT_EQ(waiting->y, 308.0f);
    EXPECT_FLOAT_EQ(ready->x, 478.0f);
    EXPECT_FLOAT_EQ(ready->y, 351.0f);
    // The curve parameter goes with the place: 1 is the end of the roll-in, at the cannon, and 0
    // its start, at the queue. The marble put into the cannon thus counts as having rolled in.
    EXPECT_FLOAT_EQ(waiting->bezier->t, 1.0f);
    EXPECT_FLOAT_EQ(ready->bezier->t, 0.0f);
    EXPECT_FLOAT_EQ(waiting->fading, 1.0f);
    EXPECT_FLOAT_EQ(ready->fading, 1.0f);

    Tick(400, 100, 0, 2); // held: no second swap
    EXPECT_EQ(board.cannonBalls->First(), waiting);
}

TEST_F(Cannon, SwapsOnlyAReadyMarbleFollowedByAWaitingOne) {
    struct Case {
        std::vector<int> states;
    };
    // The front two marbles decide. The last case has a valid pair, but behind a flying marble,
    // and must not be swapped either.
    const Case cases[] = {
        {{TBall::BALL_STATE_READY_TO_FLY}},
        {{TBall::BALL_STATE_FLYING, TBall::BALL_STATE_IN_CANNON_WAITING}},
        {{TBall::BALL_STATE_DISSOLVE, TBall::BALL_STATE_IN_CANNON_WAITING}},
        {{TBall::BALL_STATE_READY_TO_FLY, TBall::BALL_STATE_IN_CANNON_QUEUE}},
        {{TBall::BALL_STATE_FLYING, TBall::BALL_STATE_READY_TO_FLY, TBall::BALL_STATE_IN_CANNON_WAITING}},
    };
    for (const Case& c : cases) {
        board.cannonBalls->Clear();
        for (const int state : c.states) {
            board.cannonBalls->Add(Marble(state, 400, 308, 1.0f));
        }
        const auto first = board.cannonBalls->First();
        cannon().SwapBalls();
        EXPECT_EQ(board.cannonBalls->First(), first) << c.states.size();
        EXPECT_EQ(first->state, c.states.front());
        // With a single marble the order cannot change, so the untouched state and fading are what
        // show that nothing was done.
        EXPECT_FLOAT_EQ(first->fading, 0.3f);
    }
}

// The cannon's pictures, each a distinct 4 x 4 picture, drawn on a recorded display.
class CannonDrawing : public Cannon {
protected:
    CannonDrawing() {
        TPlayImages& pictures = *board.playImages;
        pictures.levelCannonRamp = Picture("ramp");
        pictures.levelCannon = Picture("barrel");
        pictures.levelCannonBase = Picture("base");
        pictures.levelCannonTopBack = Picture("back");
        for (const auto& picture : {pictures.levelCannonRamp, pictures.levelCannon, pictures.levelCannonBase,
                                    pictures.levelCannonTopBack}) {
            // The recorder reports images by address, so this map turns them back into names. The
            // board's pictures keep the images alive, which keeps the addresses valid.
            names[picture->image->image.get()] = picture->image->name;
        }
        // A slanted angle that no ramp or base uses, so a picture drawn with the barrel's turn can
        // be told from one turned to its wall.
        cannon().angle = -45;
    }

    static std::shared_ptr<VLImage> Picture(const std::string& name) {
        auto picture = std::make_shared<VLImage>();
        picture->image = TGameImage::CreateFromImage(
            platform::Image::Create(platform::Pixmap(4, 4, 0xFF808080u)), name, 1);
        return picture;
    }

    struct Drawn {
        std::string name;
        float x, y, rotation;
        // Compares the floats exactly, so the expected positions and turns must match without
        // tolerance.
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    std::vector<Drawn> Recorded() {
        std::vector<Drawn> drawn;
        for (const auto& call : drawing.recorder->Calls()) {
            // An image that is not in the map gets an empty name, so an unexpected picture makes
            // the comparison fail.
            drawn.push_back({names[call.image], call.x, call.y, call.state.rotation});
        }
        return drawn;
    }

    platform::test::RecordedDrawing drawing;
    std::map<const platform::Image*, std::string> names;
};

// The ramp's offset from the cannon is (29, 37) for the wall below and turns with the side: by -90
// degrees it becomes (37, -29), which gives (437, 279) on the right. The barrel comes last so that
// it covers the ramps.
TEST_F(CannonDrawing, DrawsRampsOnTheWallSidesUnderTheTurnedBarrel) {
    WallsOn({TCannon::SIDE_RIGHT, TCannon::SIDE_BELOW});
    cannon().Draw();
    const std::vector<Drawn> expected = {
        {"ramp", 437, 279, -90},
        {"ramp", 429, 345, 0},
        {"barrel", 400, 308, -45},
    };
    EXPECT_EQ(Recorded(), expected);
    // The rotation is state of the display that outlasts the call; left set, it would turn
    // whatever is drawn next.
    EXPECT_FLOAT_EQ(platform::GetRotation(), 0.0f);
}

TEST_F(CannonDrawing, DrawsTheLeftAndUpperRampsTurnedTheOtherWay) {
    WallsOn({TCannon::SIDE_LEFT, TCannon::SIDE_ABOVE});
    cannon().Draw();
    const std::vector<Drawn> expected = {
        {"ramp", 363, 337, 90},
        {"ramp", 371, 271, -180},
        {"barrel", 400, 308, -45},
    };
    EXPECT_EQ(Recorded(), expected);
}

// The base's offset (26, 55) turns with the side in the same way as a ramp's. The back keeps the
// barrel's angle and moves 2 pixels away from the wall: to x 398 for a wall on the right, to y 306
// for one below.
TEST_F(CannonDrawing, DrawsABaseAndTheBarrelsBackForEachWallSide) {
    WallsOn({TCannon::SIDE_RIGHT, TCannon::SIDE_LEFT, TCannon::SIDE_BELOW, TCannon::SIDE_ABOVE});
    cannon().DrawBase();
    const std::vector<Drawn> expected = {
        {"base", 455, 282, -90}, {"back", 398, 308, -45}, // 0.6 of a 32-pixel tile reaches 19
        {"base", 345, 334, 90},  {"back", 402, 308, -45},  {"base", 426, 363, 0},
        {"back", 400, 306, -45}, {"base", 374, 253, -180}, {"back", 400, 310, -45},
    };
    EXPECT_EQ(Recorded(), expected);
    EXPECT_FLOAT_EQ(platform::GetRotation(), 0.0f);
}

TEST_F(CannonDrawing, WithoutAWallBesideItDrawsOnlyTheBarrel) {
    // The back belongs to a wall side just as the base does, so with no walls this call draws
    // nothing.
    cannon().DrawBase();
    cannon().Draw();
    const std::vector<Drawn> expected = {{"barrel", 400, 308, -45}};
    EXPECT_EQ(Recorded(), expected);
}

} // namespace
