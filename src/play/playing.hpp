#pragma once

#include "platform/still_run.hpp"
#include "play/ball.hpp"
#include "play/ball_contact.hpp"
#include "play/board_state.hpp"
#include "play/edge_tile_ball_wall.hpp"
#include "play/marble_colours.hpp"
#include "play/tile_code.hpp"
#include "play/tile_layout.hpp"
#include "play/wall_shape.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TBall;
class TMenu;
class TPlayHost;
class VLImage;
class VLSpinningText;
struct TLevelFile;
struct TPlayImages;

namespace platform {
class Pixmap;
}

// The board and the rules of one level: the tile grid read from the level file, the marble mass that hangs
// from the ball wall and slides onto the board, the cannon with its marbles, the falling marbles, the score
// record, the game state with the level end and the deadlock, and the pictures, menus and collision mask
// that go with them. One object plays one level from its first shot to its end menu. The state of the level
// being played is its base, so that Init replaces it whole.
class TPlaying : public TBoardState {
public:
    using TTileGrid = TTileLayout::TGrid; // [column][row]

    using enum TTileCode;
    static constexpr int NUM_BALLS_IMAGES = int(kMarbleColours.size());

    // A board run by `owner` (the in-game screen); a scratch board for a thumbnail has none.
    explicit TPlaying(TPlayHost* owner = nullptr);
    virtual ~TPlaying();
    TPlaying(const TPlaying&) = delete;
    TPlaying& operator=(const TPlaying&) = delete;

    // Life cycle.
    // Sets the board up for the level file (empty: the current level) and builds the collision mask when
    // buildMask is not 0. 1 when the level was read; 0 when it could not be, with the reason in
    // ReadFailure. The marble mass's slide state, its stop flag and its warning pulse start afresh.
    virtual int Init(const std::string& levelFile, int buildMask);
    virtual int Restart();
    // Fills ballImgs with the normal or the colour-blind marble pictures.
    virtual int ReloadMarbles();

    // Game states and level end.
    // One logic tick; nothing while the host's menu or a question holds the board, or while no level was
    // read.
    virtual int Logic();
    virtual int LogicDeadlock();
    virtual int LogicPlaying();
    virtual int LogicLevelFinish();
    virtual int ProcessVictoryParticles();
    virtual int DrawTrophyMessage(const std::string& text, int x, int y);
    virtual int StartFinishLevelState();
    // Records the won level's results for the current player and writes the player's file; the score
    // shown is left as it is.
    virtual int SaveAfterLevelComplete();

    // Marble peers and bonding.
    // The first wall marble whose box holds the point; null when none does.
    virtual std::shared_ptr<TBall> GetLevelBallAtPos(int x, int y);
    // Rebuilds the six neighbour slots of every wall marble from the positions.
    virtual int UpdateBallPeers();
    // Puts `other` into the slot of `ball` that the direction between them selects; `other` is left alone.
    virtual int BondPeers(const std::shared_ptr<TBall>& ball, const std::shared_ptr<TBall>& other);

    // Shot marbles and snapping.
    // Tops the cannon's queue up and runs every cannon marble's tick.
    virtual int ProcessCannonBalls();
    virtual int AddNewCannonBall();
    // 5 when (x1, y1) lies in box 2, 1 to 4 for the first corner of box 1 in it, else 0.
    virtual int BallCollision(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
    // Snaps a flying marble that touches the marble mass into the packing; 1 when it acted on the marble.
    virtual int IsBallCrash(const std::shared_ptr<TBall>& ball);
    // What touching the marble mass would do to the flying marble; nothing changes.
    TBallContact FindBallContact(const TBall& ball);

    // Wall shapes, wall probes and deadlock.
    virtual int StartDeadlock();
    // 1 when a probe point of a marble at the ball's centre lies on a wall tile.
    virtual int CheckWallCrash(const TBall& ball);
    // The shape of the wall tile under the screen point; None for no wall face there.
    virtual TWallShape GetWallType(int x, int y);

    // Matching and loose marbles.
    // Clears the group of three or more of the marble's colour that holds it, with every marble that thereby
    // loses its hold on the ball wall, and scores the shot; 1 when a group was cleared.
    virtual int CheckForMatches(const std::shared_ptr<TBall>& ball);
    // 1 when the marble hangs from the ball wall through touching marbles that are not falling.
    virtual int FindWall(const std::shared_ptr<TBall>& ball);
    // Takes the marble off the board and lets it fall.
    virtual int DetachLooseBall(const std::shared_ptr<TBall>& ball);

    // Drawing.
    // The board, its end panel and the flash; nothing while no level has been read.
    virtual int Draw();
    virtual int DrawDeadlock();
    virtual int DrawFinishLevel();
    virtual int DrawResults();
    virtual int DrawMouseSight();
    virtual int DrawLevel();
    virtual int DrawCannonBalls();
    virtual int DrawBallWallEdgeTiles();
    virtual int DrawFallingBalls();
    virtual int DrawLevelBalls();
    virtual int DrawTile(int x, int y);
    // Every cell's tile, row by row, as DrawTile draws each.
    int DrawTiles();

    // Collision mask.
    virtual int DrawTileOnMask(int x, int y);
    virtual int UpdateMaskLayer();
    // 1 when the screen point lies on a wall pixel of the mask; a point off the mask is open.
    virtual int IsMaskCrash(float x, float y);

    // Level file.
    // Reads the level file (empty: the tuning value levelFile in the resource folder) onto the board; 0,
    // with nothing of the board changed, when it cannot be read or is refused.
    virtual int ReadLevel(const std::string& file);
    virtual int SetupBalls(int x, int y);
    // Lays the wall marbles of the file's layout out into levelBalls.
    virtual int ReadBalls(const TLevelFile& file);
    // Takes every picture of the board from the image database, then ReloadMarbles.
    virtual int GetImages();

    // Tile grid queries: 1 for yes, 0 for no; a cell off the grid is nothing.
    virtual int IsTileFree(int x, int y, int cannonCounts);
    virtual int IsTileWall(int x, int y);
    virtual int IsTileWallScreen(int x, int y);
    virtual int IsTileCannonScreen(int x, int y);
    virtual int IsCrash(float x, float y);
    virtual int IsTileBallWall(int x, int y);
    virtual int IsTileBallWallScreen(int x, int y);

    // Moving marble wall.
    virtual int ProcessLevelBalls();
    virtual int BallsWillCrashWhenMoved();
    // Lets every set of marbles that no longer hangs from the ball wall fall, scored without messages.
    virtual int CheckForLooseBalls();
    virtual float CorrectLeftToMove(float distance);

    // Why the last Init could not read its level, naming the file and the line; empty when it could.
    const std::string& ReadFailure() const { return readFailure; }
    // The code of a cell; 0 off the grid.
    int TileAt(int x, int y) const;
    // The grid's columns and rows and where its tiles lie on the screen, as the tuning values give them.
    static TTileLayout::TSizes TileSizes();
    // The screen point on which the tile of a cell is centred.
    static int TileAnchorX(int column);
    static int TileAnchorY(int row);

    // What Init does not replace: the grid and the pictures it fills again, the ball wall's geometry and
    // the requirements that the level file sets again, the menus and the mask made when needed.
    TTileGrid level;
    std::unique_ptr<TPlayImages> playImages;
    std::array<std::shared_ptr<VLImage>, NUM_BALLS_IMAGES> ballImgs;
    int ballWallX = 0;
    int ballWallY = 0;
    int ballWallModX = 0;
    int ballWallModY = 0;
    int ballMoveX = 0;
    int ballMoveY = 0;
    std::vector<TEdgeTileBallWall> ballWallEdges;
    int numMinBalls = 0;
    std::unique_ptr<VLSpinningText> spinLevelComplete;
    std::unique_ptr<TMenu> endMenu;
    std::unique_ptr<TMenu> deadlockMenu;
    int numBallsInLevel = 0;
    std::unique_ptr<platform::Pixmap> collisionMask;
    TPlayHost* host = nullptr; // the in-game screen; not owned

private:
    // Puts a level file that was read onto the board: grid, ball wall, cannon, requirements and marbles.
    void PutOnBoard(const TLevelFile& file);
    void BuildBallWallEdges();
    // Lets the cleared group fall, then every set of its neighbours that lost its hold on the ball wall.
    void ClearGroup(TBallList& group, TBallList& candidates);
    // Lets the candidates marked loose fall with every marble they touch; the number that fell.
    int DetachLooseSets(TBallList& candidates);
    // Scores the clearing shot as one chain, counts it for combos and plays its sounds.
    void ScoreClearingShot(const TBall& ball);

    // All that decides how the marbles of the mass are drawn: each marble's look in drawing order, and the
    // board's settings that some of them take.
    struct TBallsLook {
        std::vector<TBall::TLook> balls;
        bool pulsing = false; // a warning glows over the marbles that hold the mass back
        float pulse = 0.0f;   // the glow's, while it shows
        int cannonAngle = 0;  // while a marble in the cannon turns with it
        int moveX = 0;        // the way a marble partly out comes out
        int moveY = 0;
        int ballWidth = 0;
        int ballHeight = 0;
        std::uint64_t glowPicture = 0;
        friend bool operator==(const TBallsLook&, const TBallsLook&) = default;
    };
    // Takes the marbles' look into ballsLook.
    void TakeBallsLook();

    TTileLayout tileLayout;
    platform::StillRun<TTileLayout::TLook> tileRun;
    TBallsLook ballsLook; // rebuilt in place each frame: the mass holds hundreds of marbles
    platform::StillRun<TBallsLook> ballRun;
};
